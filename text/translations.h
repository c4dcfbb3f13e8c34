#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace daytab {

// The program's texts in the user's language, and Qt's own texts (the
// buttons of a message box, for instance) in the same language.  QtCore
// only, so that a program without a window can use it too.
class Translations {
public:
    // Goes through `locale.uiLanguages()` in order (for QLocale::system()
    // that is LANGUAGE, then LC_ALL, LC_MESSAGES and LANG, as Qt reads them)
    // and installs into the running application the program's translation
    // for the first language that has one in `folder` (daytab_<language>.qm),
    // together with Qt's qtbase translation for that language from Qt's
    // translations folder, when there is one.  English, the language the
    // program is written in, needs no translation: when it comes first, or
    // no language has one, nothing is installed.  Needs a QCoreApplication.
    // Installing a translation of a right-to-left language makes a
    // QGuiApplication lay out right to left.
    // What was installed is removed again when the object goes (a
    // QTranslator removes itself).
    Translations(const QLocale& locale, const QString& folder);
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the installed translation names ("de_DE", "pt_BR");
    // empty when none is installed.
    QString language() const { return language_; }
    // Whether Qt's own translation for that language is installed as well.
    bool hasQtTranslation() const { return hasQtTranslation_; }

private:
    QTranslator program_;
    QTranslator qt_;
    QString language_;
    bool hasQtTranslation_ = false;
};

// The folder of the program's translations: the resource folder :/i18n,
// which the daytab executable carries in itself, so that a copy of it
// anywhere finds them.  Only that executable has it.
QString ProgramTranslationsFolder();

} // namespace daytab
