#include "formengine/ComponentTextWriter.h"

#include "formengine/ComponentRegistry.h"
#include "formengine/FontOwner.h"

namespace {

constexpr std::size_t kHexPerLine = 64;

std::string Quoted(const std::string& text) {
    std::string out;
    bool open = false;
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20) {
            if (open)
                out += '\'';
            open = false;
            out += '#' + std::to_string(int(c));
            continue;
        }
        if (!open)
            out += '\'';
        open = true;
        out += c;
        if (c == '\'')
            out += '\'';
    }
    if (open)
        out += '\'';
    return out.empty() ? "''" : out;
}

std::string Hex(const std::string& bytes, const std::string& indent) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string out = "{";
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i % (kHexPerLine / 2) == 0)
            out += "\n" + indent;
        const auto b = static_cast<unsigned char>(bytes[i]);
        out += digits[b >> 4];
        out += digits[b & 0xF];
    }
    return out + "}";
}

std::string Format(const PropertyValue& value, const std::string& indent) {
    switch (value.kind) {
    case PropertyValue::Kind::Integer:
        return std::to_string(value.integer);
    case PropertyValue::Kind::String:
        return Quoted(value.text);
    case PropertyValue::Kind::Identifier:
        return value.text;
    case PropertyValue::Kind::Set: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.items.size(); ++i)
            out += (i ? ", " : "") + value.items[i];
        return out + "]";
    }
    case PropertyValue::Kind::Binary:
        return Hex(value.text, indent + "  ");
    }
    return {};
}

class Writer {
public:
    explicit Writer(const TKVBForm& form)
        : form_(form) {}

    std::string write() {
        out_ = "object " + form_.Name() + ": " + form_.ClassName() + "\n";
        for (const auto& [name, value] : form_.WindowProperties())
            line("  ", name, value);
        if (!(form_.Font == TKVBFont{}))
            for (const std::string_view part : FontParts)
                line("  ", "Font." + std::string(part), FontPartValue(form_.Font, part));
        writeContents(nullptr, "  ");
        out_ += "end\n";
        return std::move(out_);
    }

private:
    void line(const std::string& indent, const std::string& name, const PropertyValue& value) {
        out_ += indent + name + " = " + Format(value, indent) + "\n";
    }

    void writeContents(const TKVBComponent* container, const std::string& indent) {
        for (const auto& component : form_.Components())
            if (component->Container() == container)
                writeComponent(*component, indent);
    }

    void writeComponent(const TKVBComponent& component, const std::string& indent) {
        out_ += indent + "object " + component.Name() + ": " + std::string(component.ClassName()) +
                "\n";
        const auto fresh = CreateComponent(component.ClassName());
        const std::string inner = indent + "  ";
        for (const auto& property : component.Properties()) {
            const PropertyValue value = property.get(component);
            const bool stored =
                property.stored ? property.stored(component) : !(value == property.get(*fresh));
            if (stored)
                line(inner, property.name, value);
        }
        writeContents(&component, inner);
        out_ += indent + "end\n";
    }

    const TKVBForm& form_;
    std::string out_;
};

} // namespace

std::string WriteComponentText(const TKVBForm& form) {
    return Writer(form).write();
}
