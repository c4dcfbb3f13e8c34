#include "holiday_name.h"

#include "text/date_text.h"

#include <QCoreApplication>
#include <QDate>
#include <QStringDecoder>

namespace daytab {

namespace {

class HolidayNames {
    Q_DECLARE_TR_FUNCTIONS(daytab::HolidayNames)
};

// Whether a character breaks a line or controls the text rather than shows.
bool IsControl(char32_t c)
{
    const QChar::Category category = QChar::category(c);
    return category == QChar::Other_Control || category == QChar::Separator_Line ||
           category == QChar::Separator_Paragraph;
}

} // namespace

QString HolidayNameFrom(const QString& text)
{
    // Code points, so that a character outside the BMP counts once and is
    // never cut in two.
    QList<uint> characters = text.toUcs4();
    for (uint& c : characters) {
        if (IsControl(c))
            c = U' ';
    }
    const auto textOf = [](const QList<uint>& list, qsizetype size) {
        return QString::fromUcs4(reinterpret_cast<const char32_t*>(list.constData()), size);
    };
    QString name = textOf(characters, characters.size()).trimmed();
    characters = name.toUcs4();
    if (characters.size() > kHolidayNameLimit)
        name = textOf(characters, kHolidayNameLimit).trimmed();
    return name;
}

bool IsBidiControl(char32_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString ImportedHolidayName(const QString& text)
{
    QList<uint> kept;
    for (const uint c : text.toUcs4()) {
        if (QChar::category(c) == QChar::Other_Control && c != U'\t' && c != U'\n' && c != U'\r')
            return {};
        if (!IsBidiControl(c))
            kept.push_back(c);
    }
    return HolidayNameFrom(QString::fromUcs4(reinterpret_cast<const char32_t*>(kept.constData()), kept.size()));
}

bool IsHolidayName(const QString& text)
{
    return !text.isEmpty() && HolidayNameFrom(text) == text;
}

std::optional<QString> ReadHolidayName(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = decoder(utf8);
    if (decoder.hasError() || !IsHolidayName(text))
        return std::nullopt;
    return text;
}

QString HolidayNameText(const Holiday& holiday)
{
    return QString::fromStdString(holiday.name);
}

std::string HolidayNameBytes(const QString& name)
{
    return name.toStdString();
}

QString HolidayDescription(CalendarDate d, const QString& name, const QLocale& locale)
{
    const QString date = locale.toString(ToQDate(d), QLocale::LongFormat);
    //: A holiday's date in the long form, then its name: "Friday, 25 December
    //: 2026: Christmas Day".
    return name.isEmpty() ? date : HolidayNames::tr("%1: %2").arg(date, name);
}

} // namespace daytab
