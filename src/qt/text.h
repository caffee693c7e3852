// The core's texts, UTF-8 in string views, as the toolkit's strings.
#pragma once

#include <QString>

#include <string_view>

namespace cg::qt {

inline QString toQString(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace cg::qt
