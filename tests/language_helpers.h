#pragma once

// The window's tests in the user's language: the shipped languages, and a
// fixture that loads a locale's translations before it opens the window.
// The test program defines DAYTAB_TRANSLATIONS_DIR and DAYTAB_LANGUAGES.

#include "gui_helpers.h"
#include "translations.h"

#include <memory>

namespace daytab {

// The shipped languages, as the build lists them ("de,fr,...").
inline QStringList ShippedLanguages()
{
    return QString::fromLatin1(DAYTAB_LANGUAGES).split(u',');
}

// A window test (`Base`, a WindowTest) whose window opens in a language.
template <typename Base>
class InLanguage : public Base {
protected:
    // Dates in `locale` and the program's texts in its language; open()
    // opens the window in it.
    void useLocale(const QLocale& locale)
    {
        this->window.reset();
        translations.reset();
        QLocale::setDefault(locale);
        translations = std::make_unique<Translations>(locale, QStringLiteral(DAYTAB_TRANSLATIONS_DIR));
    }
    void TearDown() override
    {
        this->window.reset();
        translations.reset();
        Base::TearDown();
    }

    std::unique_ptr<Translations> translations;
};

} // namespace daytab
