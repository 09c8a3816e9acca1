#pragma once

#include "Platform/Data/DataError.h"
#include "Platform/Data/Shape.h"

#include <QByteArray>

// Records as binary object streams in the published format MS-NRBF; "Record.h" says how a record lists its fields.

namespace Platform {

/// Decides how the app's classes and enums are named in a stream.
class TypeBinder {
public:
    virtual ~TypeBinder() = default;

    /// The display name of the library that the stream says they are from.
    virtual QString OwnLibraryName() const = 0;
    /// `className` is the C++ name with dots for colons and without template arguments.
    virtual QString StoredName(const QString& className) const { return className; }
    /// What a name from a stream may be called today. The name as it stands is tried as well.
    virtual QString BindToType(const QString& typeName) const { return typeName; }
};

QByteArray WriteObjectStream(Slot record, const TypeBinder& binder);

/// Reads over a record. Members are matched by name: unknown ones are skipped and absent ones left as they are.
/// Only the types of the record's own fields are ever built, and plain pointers are left for their owners to restore.
/// Throws `DataError` for a stream that is damaged or holds something else.
void ReadObjectStream(const QByteArray& stream, Slot record, const TypeBinder& binder);

} // namespace Platform
