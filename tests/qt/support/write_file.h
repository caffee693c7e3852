#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace cg::qt::test {

// Writes the bytes as the whole of the file at path; whether all of them got there.
inline bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

} // namespace cg::qt::test
