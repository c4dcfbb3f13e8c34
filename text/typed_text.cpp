#include "typed_text.h"

namespace daytab {

bool IsDirectionMark(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x200E || u == 0x200F || u == 0x061C || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069);
}

QString FoldTypedText(QStringView text, const QLocale& locale)
{
    constexpr char32_t kFullWidthFirst = 0xFF01, kFullWidthLast = 0xFF5E;
    constexpr char32_t kFullWidthOffset = kFullWidthFirst - u'!';
    const QString zero = locale.zeroDigit();
    const char32_t zeroCode = zero.size() == 2 ? QChar::surrogateToUcs4(zero[0], zero[1]) : zero[0].unicode();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        char32_t code = c.unicode();
        qsizetype width = 1;
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            width = 2;
        }
        if (code >= zeroCode && code <= zeroCode + 9)
            out += QChar(static_cast<char16_t>(u'0' + (code - zeroCode)));
        else if (code >= kFullWidthFirst && code <= kFullWidthLast)
            out += QChar(static_cast<char16_t>(code - kFullWidthOffset));
        else if (!IsDirectionMark(c))
            out += text.sliced(i, width);
        i += width - 1;
    }
    return out;
}

} // namespace daytab
