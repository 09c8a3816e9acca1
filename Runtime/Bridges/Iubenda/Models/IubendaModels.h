/*
 * Declares the consent service's data as plain value types, whose field lists drive their
 * conversion to and from JSON. Subjects and legal notices nest inside a consent, and timestamps
 * stay text until an age is asked for.
 */
#pragma once

#include "Platform/Data/Record.h"
#include "Runtime/Bridges/Iubenda/IubendaUtils.h"

#include <map>
#include <optional>
#include <vector>

/// What the consent service sends and receives. The field names are its JSON keys.
namespace Vorlane::Iubenda {

/// Written as null while unset.
using OptionalText = std::optional<QString>;

struct Preferences {
    bool general = false;

    // Sets `general`, the only preference there is; one added later would keep its default until
    // it is set here too.
    static Preferences All(bool acceptance) { return {acceptance}; }
    RECORD_FIELDS(general)
};

// A subject's preference is read as an object with the flag and the consent behind it, whereas
// `Preferences` holds a bare flag.
struct GetPreference {
    bool value = false;
    QString consent_id;

    RECORD_FIELDS(value, consent_id)
};

struct GetPreferences {
    std::optional<GetPreference> general;

    RECORD_FIELDS(general)
};

struct Subject {
    QString id;
    QString email;
    OptionalText first_name;
    OptionalText last_name;
    OptionalText full_name;
    bool verified = false;
    OptionalText owner_id;

    RECORD_FIELDS(id, email, first_name, last_name, full_name, verified, owner_id)
};

struct GetSubject : Subject {
    std::optional<GetPreferences> preferences;

    void ListFields(auto& fields)
    {
        // This list hides the one in `Subject`, so without this call only `preferences` would be
        // converted.
        Subject::ListFields(fields);
        fields(FIELDS(preferences));
    }
};

struct LegalNotice {
    QString identifier;
    QString version;
    QString timestamp;
    OptionalText id;
    OptionalText owner_id;
    /// By language code.
    std::map<QString, QString> content;

    // Throws `DataError` when the timestamp is not in the exact form, as in a notice not yet
    // filled.
    TimeSpan GetAge() const { return IubendaUtils::GetTimestampAge(timestamp); }
    RECORD_FIELDS(identifier, version, timestamp, id, owner_id, content)
};

struct Consent {
    OptionalText id;
    OptionalText owner;
    OptionalText source;
    Subject subject;
    Preferences preferences;
    std::vector<LegalNotice> legal_notices;
    OptionalText ip_address;

    RECORD_FIELDS(id, owner, source, subject, preferences, legal_notices, ip_address)
};

struct PostConsentResult {
    QString id;
    QString timestamp;
    QString subject_id;

    RECORD_FIELDS(id, timestamp, subject_id)
};

struct PostUserResult {
    QString id;
    QString timestamp;

    void ListFields(auto& fields)
    {
        fields(FIELDS(id));
        // Named by hand because the JSON key differs from the field's name.
        fields("created_at", timestamp);
    }
};

struct Proof {
    QString content;
    QString form;

    RECORD_FIELDS(content, form)
};

} // namespace Vorlane::Iubenda
