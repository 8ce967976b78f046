// A read-only view of authored JSON whose every complaint names the file and the field.
#pragma once

#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hexward {

// A fault in authored data, with the files that it may be in, as the message calls them, such as "UI/Stop.json": the
// one it was found in first, then any that it may come from. None where no file is to blame.
struct DataError : std::runtime_error {
    explicit DataError(const std::string& message, std::vector<std::string> files = {})
        : std::runtime_error(message), files(std::move(files)) {}

    std::vector<std::string> files;
};

// A type can be read once there is a `void Parse(const Data&, T&)` for it.
class Data {
public:
    // `source` is what errors call the text, usually its file.
    static Data FromText(std::string_view text, std::string source);

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    bool IsBool() const;

    // A member of this object. One that is null counts as absent.
    std::optional<Data> Find(std::string_view key) const;
    // A member that must be there.
    Data operator[](std::string_view key) const;
    // The members of this object, in file order.
    std::vector<std::pair<std::string_view, Data>> Members() const;
    // The elements of this array.
    std::vector<Data> Items() const;

    template <class T>
    T As() const {
        T value{};
        Parse(*this, value);
        return value;
    }

    // Leaves `value` as it is when the member is absent.
    template <class T>
    void Read(std::string_view key, T& value) const {
        if (const auto member = Find(key)) Parse(*member, value);
    }

    template <class T>
    void Require(std::string_view key, T& value) const {
        Parse((*this)[key], value);
    }

    // Throws "file: field: problem". `from` are other files that the fault may come from, which `problem` names.
    [[noreturn]] void Fail(std::string_view problem, std::vector<std::string> from = {}) const;
    // The same words, for a fault that is told and played on.
    std::string Told(std::string_view problem) const;
    // What errors call the text.
    const std::string& Source() const;
    // Whether this is the whole text, and not a part of it.
    bool IsWhole() const;

private:
    struct Document;
    friend struct DataAccess;

    Data(std::shared_ptr<const Document> document, const void* node) : document(std::move(document)), node(node) {}

    std::shared_ptr<const Document> document;
    const void* node;
};

// Reads, with `read`, what `field` names, such as another file. A fault that `read` finds there is told by the field as
// well: the file may be sound, and the field point to one of another kind.
template <class Read>
auto ReadNamed(const Data& field, Read read) -> decltype(read()) {
    try {
        return read();
    } catch (const DataError& refused) {
        field.Fail(std::string("what it names is refused: ") + refused.what(), refused.files);
    }
}

void Parse(const Data& data, bool& value);
void Parse(const Data& data, int& value);
void Parse(const Data& data, unsigned& value);
// Always finite.
void Parse(const Data& data, float& value);
void Parse(const Data& data, std::string& value);
// [x, y]
void Parse(const Data& data, Cell& value);
void Parse(const Data& data, Vec2& value);
// [x, y, z], or [x, y] at depth 0.
void Parse(const Data& data, Vec3& value);
void Parse(const Data& data, Vec4& value);
// "#rrggbb", "#rrggbbaa", [r, g, b] or [r, g, b, a].
void Parse(const Data& data, Color& value);

inline void Parse(const Data& data, std::optional<Data>& value) {
    value = data;
}

template <NamedEnum Enum>
void Parse(const Data& data, Enum& value) {
    const auto name = data.As<std::string>();
    const auto found = FromName<Enum>(name);
    if (!found) data.Fail("unknown name \"" + name + "\"");
    value = *found;
}

template <class T>
void Parse(const Data& data, std::optional<T>& value) {
    value = data.As<T>();
}

template <class T>
void Parse(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

}  // namespace hexward
