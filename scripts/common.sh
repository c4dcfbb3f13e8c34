# Shared by the run and test scripts: the packages the program needs to build
# and run, and the project's root folder.
# qt6-tools-dev, qt6-l10n-tools and qt6-tools-dev-tools: lupdate and lrelease
# for the translations; qt6-translations-l10n: Qt's own; fonts-wqy-microhei:
# the Chinese and Japanese glyphs; nodejs and npm: the public holidays, made
# into the program's data at build time from the npm packages that
# regions/package-lock.json pins.  Debian's nodejs and npm only where no node
# or npm is installed: a node from elsewhere (nodesource's) brings its own
# npm, and its nodejs package conflicts with Debian's npm.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation fonts-dejavu-core libical-dev libsecret-1-dev
                qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n fonts-wqy-microhei)
command -v node >/dev/null 2>&1 || BUILD_PACKAGES+=(nodejs)
command -v npm >/dev/null 2>&1 || BUILD_PACKAGES+=(npm)
# python3-workalendar: a second list of holidays for the calendar files'
# import tests; poppler-utils: pdftotext and pdfinfo read the printed PDFs back.
TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream dpkg-dev file lintian python3 python3-numpy
               at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon xvfb xdotool python3-icalendar python3-dateutil
               python3-workalendar xandikos openssl gnome-keyring libsecret-tools poppler-utils)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"
