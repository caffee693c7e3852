// The core's texts, UTF-8 in string views, as the toolkit's strings.
#pragma once

#include <QString>

#include <string_view>

namespace cg::qt {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// The core writes line breaks as "\r\n"; the widgets want "\n".
inline QString widgetText(std::string_view s) {
    return toQString(s).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace cg::qt
