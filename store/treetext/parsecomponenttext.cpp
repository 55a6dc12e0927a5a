/*
 * Parses the component text grammar into a ComponentObject tree by recursive descent over a
 * TextTokenizer. Each parse method starts on the tokenizer's current token and leaves it on the
 * first token after what it consumed. An object holds its kind, optional name, class, optional
 * order index, its properties and then its nested objects up to 'end'. Values are identifiers,
 * strings joined with '+', integers, floats, lists, sets, collections of items and binary blocks.
 * A Nesting guard counts depth across objects and values, so deep malformed input throws Error
 * instead of overflowing the stack; every syntax fault throws Error too.
 */
#include "store/treetext/parsecomponenttext.h"

#include "store/error.h"
#include "store/treetext/texttokenizer.h"

namespace kelvane {

namespace {

using Token = TextTokenizer::Token;

// Nested objects, lists and collections deeper than this are refused instead of exhausting the
// stack; no stored tree text comes anywhere near it.
constexpr int MaxNesting = 256;

// Recursive-descent reader of the component text grammar over TextTokenizer.
class ComponentParser {
public:
    // Both constructors leave the tokenizer on the first token, because TextTokenizer reads it
    // when it is built.
    explicit ComponentParser(const QByteArray& text)
        : tokens_(text) {}
    ComponentParser(TextPieces pieces, qsizetype size)
        : tokens_(std::move(pieces), size) {}

    ComponentObject parseRoot() {
        ComponentObject root = parseObject();
        tokens_.next();
        return root;
    }

private:
    // Depth counter created on entry to parseObject and parseValue: it raises depth_ and throws
    // once past MaxNesting. The destructor lowers depth_ again, also while an exception unwinds.
    // Copying is deleted because a copy would lower the count a second time.
    struct Nesting {
        explicit Nesting(ComponentParser& parser)
            : parser_(parser) {
            if (++parser_.depth_ > MaxNesting)
                throw Error(QStringLiteral("Слишком глубокая вложенность значений (строка %1)")
                                .arg(parser_.tokens_.line()));
        }
        ~Nesting() { --parser_.depth_; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;
        ComponentParser& parser_;
    };

    // fail always throws, so these helpers return only when the expected token is there.
    void requireIdentifier() {
        if (tokens_.token() != Token::Identifier)
            tokens_.fail(QStringLiteral("Identifier expected"));
    }
    void requireChar(char c) {
        if (!tokens_.isChar(c))
            tokens_.fail(QStringLiteral("''%1'' expected").arg(QLatin1Char(c)));
    }
    // A property list ends at the first of these keywords: 'end' closes the object, and the other
    // three begin a nested object. The comparison is case-insensitive, as in isSymbol.
    bool endOfObject() const {
        return tokens_.isSymbol("end") || tokens_.isSymbol("object") ||
               tokens_.isSymbol("inherited") || tokens_.isSymbol("inline");
    }

    // Reads an optional '[n]' after an object header or 'item' and leaves the tokenizer after ']'.
    // For example, 'item [3]' gives 3, while 'item' alone gives nullopt and consumes nothing.
    std::optional<std::int64_t> parseOrderIndex() {
        if (!tokens_.isChar('['))
            return std::nullopt;
        tokens_.next();
        if (tokens_.token() != Token::Integer)
            tokens_.fail(QStringLiteral("Number expected"));
        const std::int64_t index = tokens_.integerValue();
        tokens_.next();
        requireChar(']');
        tokens_.next();
        return index;
    }

    ComponentObject parseObject() {
        const Nesting nesting(*this);
        ComponentObject object;
        if (tokens_.isSymbol("object"))
            object.kind = ComponentObject::Kind::Object;
        else if (tokens_.isSymbol("inherited"))
            object.kind = ComponentObject::Kind::Inherited;
        else if (tokens_.isSymbol("inline"))
            object.kind = ComponentObject::Kind::Inline;
        else
            tokens_.fail(QStringLiteral("%1 expected").arg(QStringLiteral("OBJECT")));
        tokens_.next();
        requireIdentifier();
        object.className = tokens_.tokenText();
        tokens_.next();
        // In a header such as 'object A: B', the first identifier is the name and the second is
        // the class, so the earlier text moves to objectName. Without a colon, only className is
        // set.
        if (tokens_.isChar(':')) {
            tokens_.next();
            requireIdentifier();
            object.objectName = object.className;
            object.className = tokens_.tokenText();
            tokens_.next();
        }
        object.orderIndex = parseOrderIndex();
        // Properties must come before nested objects. A property that follows a nested object is
        // read as an object header and fails there with 'OBJECT expected'.
        while (!endOfObject())
            object.properties.push_back(parseProperty());
        // Reaching the end of the text here also fails inside parseObject, because End matches
        // none of its keywords.
        while (!tokens_.isSymbol("end"))
            object.objects.push_back(parseObject());
        tokens_.next();
        return object;
    }

    // A dotted property name such as 'A.B.C' is joined into one path. Each property here receives
    // exactly one value.
    Property parseProperty() {
        requireIdentifier();
        Property property;
        property.path = tokens_.tokenText();
        tokens_.next();
        while (tokens_.isChar('.')) {
            tokens_.next();
            requireIdentifier();
            property.path += QLatin1Char('.') + tokens_.tokenText();
            tokens_.next();
        }
        requireChar('=');
        tokens_.next();
        property.value.push_back(parseValue());
        return property;
    }

    PropertyValue parseValue() {
        const Nesting nesting(*this);
        PropertyValue value;
        switch (tokens_.token()) {
        case Token::Identifier:
            // A dotted identifier value is widened in place by the tokenizer, so 'A.B' becomes one
            // Identifier token rather than three.
            tokens_.extendDottedIdentifier();
            value.kind = PropertyValue::Kind::Identifier;
            value.text = tokens_.tokenText();
            tokens_.next();
            return value;
        case Token::String:
            value.kind = PropertyValue::Kind::String;
            value.text = tokens_.stringValue();
            tokens_.next();
            // Strings joined with '+' are concatenated: 'ab' + 'cd' gives abcd. A '+' that is not
            // followed by a string fails.
            while (tokens_.isChar('+')) {
                if (tokens_.next() != Token::String)
                    tokens_.fail(QStringLiteral("String expected"));
                value.text += tokens_.stringValue();
                tokens_.next();
            }
            return value;
        case Token::Integer:
            value.kind = PropertyValue::Kind::Integer;
            value.integer = tokens_.integerValue();
            tokens_.next();
            return value;
        case Token::Float:
            value.kind = PropertyValue::Kind::Float;
            value.real = tokens_.floatValue();
            value.floatKind = tokens_.floatKind();
            tokens_.next();
            return value;
        // A punctuation token falls through to the bracket checks below, while the end of the text
        // fails at once.
        case Token::Char:
            break;
        case Token::End:
            tokens_.fail(QStringLiteral("Invalid property value"));
        }
        if (tokens_.isChar('('))
            return parseList();
        if (tokens_.isChar('['))
            return parseSet();
        if (tokens_.isChar('<'))
            return parseCollection();
        // The tokenizer reads the hex block itself and already moves past '}' to the next token,
        // so no next() follows here.
        if (tokens_.isChar('{')) {
            value.kind = PropertyValue::Kind::Binary;
            value.bytes = tokens_.readBinary();
            return value;
        }
        tokens_.fail(QStringLiteral("Invalid property value"));
    }

    // Elements are parsed until ')', each under its own Nesting guard.
    PropertyValue parseList() {
        PropertyValue value;
        value.kind = PropertyValue::Kind::List;
        tokens_.next();
        while (!tokens_.isChar(')'))
            value.list.push_back(parseValue());
        tokens_.next();
        return value;
    }

    // Set elements are identifiers or integers kept as text and separated by commas. '[]' gives an
    // empty set, and '[a, 2]' gives the two elements "a" and "2".
    PropertyValue parseSet() {
        PropertyValue value;
        value.kind = PropertyValue::Kind::Set;
        tokens_.next();
        if (!tokens_.isChar(']')) {
            for (;;) {
                if (tokens_.token() != Token::Integer)
                    requireIdentifier();
                value.elements.append(tokens_.tokenText());
                tokens_.next();
                if (tokens_.isChar(']'))
                    break;
                requireChar(',');
                tokens_.next();
            }
        }
        tokens_.next();
        return value;
    }

    // A collection is '<' followed by items of the form 'item [n] properties end', closed by '>'.
    // Each item's properties run up to its 'end'.
    PropertyValue parseCollection() {
        PropertyValue value;
        value.kind = PropertyValue::Kind::Collection;
        tokens_.next();
        while (!tokens_.isChar('>')) {
            if (!tokens_.isSymbol("item"))
                tokens_.fail(QStringLiteral("%1 expected").arg(QStringLiteral("item")));
            tokens_.next();
            CollectionItem item;
            item.orderIndex = parseOrderIndex();
            while (!tokens_.isSymbol("end"))
                item.properties.push_back(parseProperty());
            tokens_.next();
            value.items.push_back(std::move(item));
        }
        tokens_.next();
        return value;
    }

    // Current count of open objects and values, kept by Nesting.
    TextTokenizer tokens_;
    int depth_ = 0;
};

} // namespace

// The overloads differ only in how the tokenizer gets its text.
ComponentObject ParseComponentText(const QByteArray& text) {
    return ComponentParser(text).parseRoot();
}

ComponentObject ParseComponentText(TextPieces pieces, qsizetype size) {
    return ComponentParser(std::move(pieces), size).parseRoot();
}

} // namespace kelvane
