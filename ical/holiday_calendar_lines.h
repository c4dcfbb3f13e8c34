#pragma once

#include <QByteArrayView>

#include <string>
#include <vector>

namespace daytab {

// The outline of a calendar file as its lines give it: the components inside
// one another and the properties of each, with the line numbers that libical
// does not keep.  Lines end at LF, CR or CR LF; a line that starts with a
// blank or a tab continues the one before (as libical unfolds them) and the
// property keeps the number of its first line.

struct FileProperty {
    std::string name;   // in upper case: "DTSTART", "X-WR-TIMEZONE"
    int line = 0;       // 1 for the file's first line
};

struct FileComponent {
    std::string name;   // in upper case: "VCALENDAR", "VEVENT"
    int line = 0;       // of its BEGIN
    std::vector<FileProperty> properties;   // its own, in the file's order
    std::vector<FileComponent> components;  // inside it, in the file's order
};

struct FileOutline {
    std::vector<FileComponent> components;   // at the top of the file
    int depth = 0;                           // how deeply BEGIN lines nest
};

// The outline of `bytes`.  Components more deeply nested than `mostNesting`
// are counted in `depth` but left out of the tree.
FileOutline OutlineCalendarFile(QByteArrayView bytes, int mostNesting);

// The `index`-th (from 0) component named `name` inside `parent`; nothing
// when `parent` is nothing or has fewer.
const FileComponent* NthComponent(const FileComponent* parent, const std::string& name, int index);

// The line of the `index`-th (from 0) property named `name` of `component`;
// 0 when there is none.
int NthPropertyLine(const FileComponent* component, const std::string& name, int index);

} // namespace daytab
