#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>

namespace daytab {

namespace {

// QGuiApplication lays out right to left when the translations it has give
// "RTL" for this text; the program's own carry it, so that the direction
// does not hang on Qt's translations being installed.
//: "RTL" in a language written from right to left, otherwise "LTR".
[[maybe_unused]] constexpr const char* kLayoutDirection = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

} // namespace

Translations::Translations(const QLocale& locale, const QString& folder)
{
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English)
            break;
        if (!program_.load(language, QStringLiteral("daytab"), QStringLiteral("_"), folder))
            continue;
        language_ = program_.language();
        hasQtTranslation_ = qt_.load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        if (hasQtTranslation_)
            QCoreApplication::installTranslator(&qt_);
        QCoreApplication::installTranslator(&program_);
        break;
    }
}

QString ProgramTranslationsFolder()
{
    return QStringLiteral(":/i18n");
}

} // namespace daytab
