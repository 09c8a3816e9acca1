/*
 * Reads a phone profile from JSON and answers questions about its locale. A table maps each
 * permitted key to a reader that checks the value's type and range and stores it in the matching
 * member. Faults are thrown as plain exceptions, and loading turns them into a FileError that
 * names the file.
 */
#include "Platform/Device/DeviceProfile.h"

#include "Platform/Device/Folder.h"

#include <QFileInfo>
#include <QLocale>
#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace Platform {
namespace {

using Value = nlohmann::ordered_json;

constexpr int smallestSide = 200;
constexpr int largestSide = 4000;
constexpr int largestInset = 200;
constexpr int lowestDpi = 40;
constexpr int highestDpi = 1000;

void Require(bool holds, const std::string& fault)
{
    if (!holds)
        throw std::invalid_argument(fault);
}

// Both bounds are inclusive. An int member refuses any fraction, even 390.0, while a double member
// also accepts whole numbers.
template <typename T>
struct NumberField {
    T DeviceProfile::* member;
    int least;
    int most;

    void Read(const std::string& name, const Value& value, DeviceProfile& profile) const
    {
        constexpr bool whole = std::is_integral_v<T>;
        const bool isNumber = whole ? value.is_number_integer() : value.is_number();
        // Comparing as double comes before the conversion to T, so 5000000000 is refused as a
        // width instead of being narrowed to an int.
        Require(isNumber && value.get<double>() >= least && value.get<double>() <= most,
                name + " must be a " + (whole ? "whole " : "") + "number from " + std::to_string(least) + " to " +
                    std::to_string(most));
        profile.*member = value.get<T>();
    }
};

// Accepts any string, even an empty one; the content of a locale or country is not checked here.
struct TextField {
    QString DeviceProfile::* member;

    void Read(const std::string& name, const Value& value, DeviceProfile& profile) const
    {
        Require(value.is_string(), name + " must be a text");
        profile.*member = QString::fromStdString(value.get<std::string>());
    }
};

struct SwitchField {
    bool DeviceProfile::* member;

    void Read(const std::string& name, const Value& value, DeviceProfile& profile) const
    {
        Require(value.is_boolean(), name + " must be true or false");
        profile.*member = value.get<bool>();
    }
};

using Field = std::variant<NumberField<int>, NumberField<double>, TextField, SwitchField>;

// Keys must match exactly, and a key without an entry here is refused, so a new member of the
// profile can be set from a file only once it is listed.
const std::map<std::string, Field> fields = {
    {"width", NumberField<int>{&DeviceProfile::width, smallestSide, largestSide}},
    {"height", NumberField<int>{&DeviceProfile::height, smallestSide, largestSide}},
    {"dpi", NumberField<double>{&DeviceProfile::dpi, lowestDpi, highestDpi}},
    {"safeTop", NumberField<int>{&DeviceProfile::safeTop, 0, largestInset}},
    {"safeBottom", NumberField<int>{&DeviceProfile::safeBottom, 0, largestInset}},
    {"locale", TextField{&DeviceProfile::locale}},
    {"country", TextField{&DeviceProfile::country}},
    {"region", TextField{&DeviceProfile::region}},
    {"developerBuild", SwitchField{&DeviceProfile::developerBuild}},
    {"online", SwitchField{&DeviceProfile::online}},
    {"model", TextField{&DeviceProfile::model}},
    {"os", TextField{&DeviceProfile::os}},
};

DeviceProfile Parse(const QByteArray& text)
{
    // Throws during parsing, before deep nesting can build up. In {"width": [1]} the 1 lies at
    // depth 2 and is refused. An empty list or object gets past this and fails the field's own
    // type check.
    const auto refuseNesting = [](int depth, Value::parse_event_t, const Value&) {
        Require(depth <= 1, "a profile holds no lists or objects");
        return true;
    };
    const Value document = Value::parse(text.toStdString(), refuseNesting);
    Require(document.is_object(), "a profile is a JSON object");

    DeviceProfile profile;
    for (auto item = document.begin(); item != document.end(); ++item) {
        const std::string name = '"' + item.key() + '"';
        const auto field = fields.find(item.key());
        Require(field != fields.end(), name + " is not a field of a profile");
        const Value& value = item.value();
        std::visit([&](const auto& reader) { reader.Read(name, value, profile); }, field->second);
    }
    // Checked after the loop because keys may come in any order and missing ones keep their
    // defaults. Insets of 150 and 150 are refused at a height of 300, since nothing would be left.
    Require(profile.safeTop + profile.safeBottom < profile.height, "the safe-area insets cover the whole screen");
    return profile;
}

// Both separators count: "en_US" gives "en" and "US". An empty locale gives one empty part, so
// taking the first is valid.
QStringList Subtags(const QString& locale)
{
    return QString(locale).replace('_', '-').split('-');
}

} // namespace

DeviceProfile DeviceProfile::Load(const QString& path)
{
    const QFileInfo file(path);
    // A profile holds a few lines; one as large as the largest record is no profile, and is not read into memory.
    const QByteArray text = Folder(file.absolutePath()).Read(file.fileName(), Folder::largestRecord);
    // Reading stays outside the try, so its own errors pass through unchanged.
    try {
        return Parse(text);
    } catch (const std::exception& fault) {
        throw FileError(path, fault.what());
    }
}

QString DeviceProfile::LocaleLanguage() const
{
    return Subtags(locale).first().toLower();
}

QString DeviceProfile::LocaleCountry() const
{
    const QStringList subtags = Subtags(locale);
    // Only a last part of two characters counts as a country: "zh-Hans-CN" gives "CN", while
    // "zh-Hans" and a bare "en" give an empty text.
    return subtags.size() > 1 && subtags.last().size() == 2 ? subtags.last().toUpper() : QString();
}

QString DeviceProfile::LanguageName() const
{
    const QLocale::Language language = QLocale::codeToLanguage(LocaleLanguage());
    // Qt answers with AnyLanguage for a code it does not know.
    return language == QLocale::AnyLanguage ? "Unknown" : QLocale::languageToString(language);
}

} // namespace Platform
