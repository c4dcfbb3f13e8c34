# Shared by the run and test scripts: the packages the program needs to build
# and run, and the project's root folder.
# qt6-tools-dev, qt6-l10n-tools and qt6-tools-dev-tools: lupdate and lrelease
# for the translations; qt6-translations-l10n: Qt's own; fonts-wqy-microhei:
# the Chinese and Japanese glyphs; python3-workalendar: the public holidays,
# made into the program's data at build time.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation fonts-dejavu-core libical-dev
                qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n fonts-wqy-microhei
                python3-workalendar)
TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream dpkg-dev file lintian python3 python3-numpy
               at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon xvfb xdotool python3-icalendar python3-dateutil
               xandikos openssl)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
