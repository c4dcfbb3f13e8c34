# Shared by the run and test scripts: the packages the program needs to build
# and run, and the project's root folder.
BUILD_PACKAGES=(cmake make g++ pkg-config qt6-base-dev qt6-qpa-plugins libgl-dev fonts-liberation fonts-dejavu-core libical-dev)
TEST_PACKAGES=(googletest libgtest-dev desktop-file-utils appstream dpkg-dev file lintian python3 python3-numpy
               at-spi2-core gir1.2-atspi-2.0 python3-gi dbus-daemon xvfb xdotool python3-workalendar python3-icalendar)
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="$(nproc 2>/dev/null || echo 2)"
