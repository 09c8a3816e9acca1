/*
 * Holds the entries that a schedule draws from and replaces them as a whole, from the saved file,
 * the settings or Firestore. At start TryToUpdatePoolFromSave takes the file if it holds cloud
 * entries, else the settings; a later cloud update swaps in its own entries and saves them. A
 * stored flag records that such a save succeeded. PickRandomNotification then hands out copies
 * whose texts are still raw, for TranslateNotificationText to turn into what the player sees.
 */
#include "Runtime/Notifications/NotificationPool.h"

#include "Platform/Device/Preferences.h"
#include "Platform/Engine/Random.h"
#include "Platform/Services/Cloud/DocumentDatabase.h"
#include "Platform/Widgets/Markup.h"
#include "Runtime/Bridges/Firebase/FirebaseManager.h"
#include "Runtime/Localization/LocalizationController.h"
#include "Runtime/Misc/GameSettings.h"
#include "Runtime/Notifications/NotificationsSettings.h"

namespace Vorlane {
namespace {

constexpr auto Notif_Categories_Root = "notification_categories";
constexpr auto Notifications_subcollection = "notifications";
/// A stored preference: 1 until the first update from the cloud has been saved.
constexpr auto UseFallbackCategoriesPool = "UseFallbackCategoriesPool";
constexpr auto logContext = "NotificationController";

using Entries = std::vector<GameNotification>;

Entries GetNotificationsFromCategorySettings(const NotificationCategorySettings& category)
{
    Entries entries = category.notifications;
    // Works on copies, so the settings keep their templates with the gaps that Set fills.
    for (GameNotification& entry : entries)
        entry.Set(category.alias, category.categoryName, entry.id, entry.colorHex);
    return entries;
}

/// The text of the field, or `defaultValue` where the document has none.
QString GetValueFromNotificationDocument(const DocumentSnapshot& document, const QString& name,
                                         const QString& defaultValue = {})
{
    return document.Text(name).value_or(defaultValue);
}

GameNotification ReadEntry(const DocumentSnapshot& document, const QString& categoryId, const QString& categoryName)
{
    const auto field = [&](const QString& name) { return GetValueFromNotificationDocument(document, name); };
    GameNotification entry;
    entry.title = field("title");
    entry.subtitle = field("subtitle");
    entry.body = field("body");
    entry.smallIcon = field("smallIcon");
    entry.largeIcon = field("largeIcon");

    // The field holds the colour without its "#". A missing or unreadable one becomes "#00000000",
    // which is not empty, so Set keeps it and does not turn it into white.
    const QColor color = ParseHtmlColor("#" + field("colorHex"));
    entry.Set(categoryId, categoryName, document.reference.Id(),
              GameNotification::ToColorHex(color.isValid() ? color : QColor(0, 0, 0, 0)));
    return entry;
}

// Takes the snapshot by value, because a reference could dangle while the coroutine is suspended.
Task<Entries> GetNotificationsFromFirestoreCategory(DocumentSnapshot category)
{
    const QString categoryId = category.reference.Id();
    const std::optional<QString> categoryName = category.Text("categoryName");
    // The exception ends the whole update, not just this category, and the pool stays as it was.
    if (!categoryName)
        throw DataError(Format("The notification category \"{0}\" has no categoryName", categoryId));

    Entries entries;
    const CollectionReference notifications = category.reference.Collection(Notifications_subcollection);
    for (const DocumentSnapshot& document : co_await notifications.GetWhereEqual("active", true))
        entries.push_back(ReadEntry(document, categoryId, *categoryName));
    co_return entries;
}

} // namespace

void NotificationPool::TryToUpdatePoolFromSave()
{
    // The file alone proves nothing, since the fallback is saved to it as well. The flag must be 0
    // too, and it counts as 1 when it was never stored.
    if (notificationsPoolObjectFile.Exists() && Preferences::GetInt(UseFallbackCategoriesPool, 1) == 0) {
        try {
            notificationsPool = notificationsPoolObjectFile.Load();
            return;
        } catch (const std::exception& error) {
            Debug::LogError("Trying to deserialize notificationsPoolObjectFile. Using fallback instead", logContext);
            Debug::LogException(error, logContext);
        }
    }
    UpdateNotificationCategoriesWithFallback();
}

void NotificationPool::UpdateNotificationCategoriesWithFallback()
{
    Debug::Log("Populate notifications Pool from Fallback", logContext);
    notificationsPool.clear();
    for (const auto& category : GameSettings::instance().notificationSettings().categories)
        std::ranges::move(GetNotificationsFromCategorySettings(category), std::back_inserter(notificationsPool));
    Save();
}

Task<bool> NotificationPool::UpdateNotificationCategoriesFromFirestore()
{
    Debug::Log("Populate notifications Pool from Firestore", logContext);
    const auto categories = co_await FirebaseManager::ProjectFirestore().Collection(Notif_Categories_Root).GetAll();

    // Gathered apart from the pool, so that a failure halfway or an empty result leaves the
    // current entries in use.
    Entries found;
    for (const DocumentSnapshot& category : categories)
        std::ranges::move(co_await GetNotificationsFromFirestoreCategory(category), std::back_inserter(found));
    if (found.empty()) {
        Debug::Log(categories.empty() ? "Firestore categories empty" : "Firestore category pool is empty", logContext);
        co_return false;
    }

    notificationsPool = std::move(found);
    // The flag changes after a successful save and not before; otherwise the next start could take
    // an older file for the cloud's entries.
    if (Save())
        Preferences::SetInt(UseFallbackCategoriesPool, 0);
    co_return true;
}

std::optional<GameNotification> NotificationPool::PickRandomNotification(const QStringList& categories) const
{
    std::vector<const GameNotification*> candidates;
    for (const GameNotification& entry : notificationsPool) {
        // The match is exact, so case and spaces in the schedule's category ids count.
        if (categories.contains(entry.categoryID))
            candidates.push_back(&entry);
    }
    if (candidates.empty()) {
        Debug::LogException(DataError("Notifications pool is empty: " + categories.join(", ")), logContext);
        return std::nullopt;
    }
    // The draw is over entries, not categories: with nine entries in "A" and one in "B", "A" comes
    // up nine times in ten. The upper bound has to be exclusive, as an index equal to the size
    // would lie past the end.
    return *candidates[Random::Range(0, static_cast<int>(candidates.size()))];
}

QString NotificationPool::TranslateNotificationText(const QString& text)
{
    const QString& gameName = GameSettings::instance().gameName;
    const QString gameType = LocalizationController::GetString(GameSettings::instance().gameTypeKey);

    QString result = text.trimmed();
    // Trimmed beforehand, so that a space before the prefix does not hide a key.
    if (result.startsWith("GM_") || result.startsWith("VL_"))
        result = LocalizationController::GetString(result, {gameName, gameType});
    try {
        // Gives plain texts the same placeholders as the looked-up ones: {0} is the game's name
        // and {1} its type.
        result = Format(result, gameName, gameType);
    } catch (const DataError&) {
        // Then its braces are no placeholders, and it is shown as written.
    }
    // Comes last, so that braces in a value filled in here are not taken for placeholders.
    return Common::ReplaceLocalKeywords(result);
}

bool NotificationPool::Save() const
{
    try {
        notificationsPoolObjectFile.Save(notificationsPool);
        return true;
    } catch (const std::exception&) {
        return false; // The file has logged why. The pool still serves this run.
    }
}

} // namespace Vorlane
