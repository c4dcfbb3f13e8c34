#include "holiday_calendar_lines.h"

#include <algorithm>
#include <cctype>

namespace daytab {

namespace {

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

// Builds the outline one logical line at a time.
class Outliner {
public:
    explicit Outliner(int mostNesting) : mostNesting_(mostNesting) {}

    void line(const std::string& text, int number)
    {
        const std::size_t end = text.find_first_of(":;");
        const std::string name = Upper(text.substr(0, end));
        if (name == "BEGIN" || name == "END") {
            std::string value;
            if (const std::size_t colon = text.find(':'); colon != std::string::npos)
                value = Upper(text.substr(colon + 1));
            value.erase(value.find_last_not_of(" \t") + 1);
            name == "BEGIN" ? begin(value, number) : finish();
            return;
        }
        if (!open_.empty() && open_.back() != nullptr)
            open_.back()->properties.push_back({name, number});
    }

    FileOutline take() { return std::move(outline_); }

private:
    void begin(const std::string& name, int number)
    {
        const int depth = static_cast<int>(open_.size()) + 1;
        outline_.depth = std::max(outline_.depth, depth);
        FileComponent* added = nullptr;
        if (depth <= mostNesting_ && (open_.empty() || open_.back() != nullptr)) {
            std::vector<FileComponent>& siblings = open_.empty() ? outline_.components : open_.back()->components;
            siblings.push_back({name, number, {}, {}});
            added = &siblings.back();
        }
        open_.push_back(added);
    }

    // libical closes the innermost component at any END line, whatever
    // name it gives.
    void finish()
    {
        if (!open_.empty())
            open_.pop_back();
    }

    int mostNesting_;
    FileOutline outline_;
    // The components begun and not ended, innermost last; nothing for those
    // left out of the tree.  A pointer stays valid: only the innermost open
    // component gets new children.
    std::vector<FileComponent*> open_;
};

} // namespace

FileOutline OutlineCalendarFile(QByteArrayView bytes, int mostNesting)
{
    Outliner outliner(mostNesting);
    std::string text;
    int number = 1;       // of the physical line being read
    int textLine = 0;     // where the logical line in `text` began; 0: none yet
    bool lineStart = true;
    // Only the start of a logical line matters, and its value only for BEGIN
    // and END: longer lines are cut.
    constexpr std::size_t kKept = 256;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
            ++number;
            lineStart = true;
            continue;
        }
        if (lineStart) {
            lineStart = false;
            if ((c == ' ' || c == '\t') && textLine != 0)
                continue;   // a continued line: the blank is dropped
            if (textLine != 0)
                outliner.line(text, textLine);
            text.clear();
            textLine = number;
        }
        if (text.size() < kKept)
            text += c;
    }
    if (textLine != 0)
        outliner.line(text, textLine);
    return outliner.take();
}

const FileComponent* NthComponent(const FileComponent* parent, const std::string& name, int index)
{
    if (parent == nullptr)
        return nullptr;
    for (const FileComponent& child : parent->components) {
        if (child.name == name && index-- == 0)
            return &child;
    }
    return nullptr;
}

int NthPropertyLine(const FileComponent* component, const std::string& name, int index)
{
    if (component == nullptr)
        return 0;
    for (const FileProperty& property : component->properties) {
        if (property.name == name && index-- == 0)
            return property.line;
    }
    return 0;
}

} // namespace daytab
