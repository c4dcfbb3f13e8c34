#pragma once

#include <QByteArrayView>

#include <string>
#include <utility>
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

// The components named `name` inside `parent`, one after another in the
// file's order, each found where the last one was: a walk over all of them
// takes time in proportion to the components, where NthComponent for each
// would take it in proportion to their square.
class ComponentWalk {
public:
    ComponentWalk(const FileComponent* parent, std::string name) : parent_(parent), name_(std::move(name)) {}

    // The next component of that name; nothing when there are no more (or
    // `parent` is nothing).
    const FileComponent* next()
    {
        if (parent_ == nullptr)
            return nullptr;
        while (at_ < parent_->components.size()) {
            const FileComponent& child = parent_->components[at_++];
            if (child.name == name_)
                return &child;
        }
        return nullptr;
    }

private:
    const FileComponent* parent_;
    std::string name_;
    std::size_t at_ = 0;
};

// The line of the `index`-th (from 0) property named `name` of `component`;
// 0 when there is none.
int NthPropertyLine(const FileComponent* component, const std::string& name, int index);

} // namespace daytab
