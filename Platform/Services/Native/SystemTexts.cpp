/*
 * Looks up the words of system dialogs in a table compiled into the program, by text and by
 * language. A language's position in SystemLanguages is also the position of its words in each
 * row, so the list, the row length and the rows have to change together. Whatever has no words of
 * its own falls back to the first column, English.
 */
#include "Platform/Services/Native/SystemTexts.h"

#include "Platform/Device/Device.h"

#include <algorithm>
#include <array>

namespace Platform {
namespace {

// Has to equal the length of the list in SystemLanguages: with a longer list, the `at` in
// SystemString would throw for the languages beyond the end of a row.
constexpr std::size_t languageCount = 7;

// One row of the table. A row with fewer words than languages still compiles and ends in null
// pointers, which SystemString replaces with the English words; one with more does not compile.
struct Translation {
    SystemText text;
    /// In the order of `SystemLanguages()`.
    std::array<const char*, languageCount> words;
};

// Short, as a phone's own sheets are. A number stays on the line of its noun.
constexpr std::array translations{
    Translation{SystemText::Share,
                {"Share", "Teilen", "Compartir", "Partager", "Condividi", "Compartilhar", "Поделиться"}},
    Translation{SystemText::CopyToClipboard,
                {"Copy to clipboard", "Kopieren", "Copiar", "Copier", "Copia", "Copiar", "Копировать"}},
    Translation{SystemText::Cancel, {"Cancel", "Abbrechen", "Cancelar", "Annuler", "Annulla", "Cancelar", "Отмена"}},
    Translation{SystemText::Ok, {"OK", "OK", "Aceptar", "OK", "OK", "OK", "ОК"}},
    Translation{SystemText::BuyFor,
                {"Buy for {0}", "Für {0} kaufen", "Comprar por {0}", "Acheter pour {0}", "Acquista a {0}",
                 "Comprar por {0}", "Купить за {0}"}},
    Translation{SystemText::TestPurchase,
                {"Test purchase: no money is charged", "Testkauf: Es wird nichts abgebucht",
                 "Compra de prueba: no se cobra nada", "Achat test\u00a0: rien n'est débité",
                 "Acquisto di prova: nessun addebito", "Compra de teste: nada é cobrado",
                 "Тестовая покупка: деньги не списываются"}},
    Translation{SystemText::RenewsMonthly,
                {"Renews every month.", "Verlängert sich jeden Monat.", "Se renueva cada mes.",
                 "Se renouvelle chaque mois.", "Si rinnova ogni mese.", "Renova todo mês.",
                 "Продлевается каждый месяц."}},
    Translation{SystemText::RenewsEveryMonths,
                {"Renews every {0}\u00a0months.", "Verlängert sich alle {0}\u00a0Monate.",
                 "Se renueva cada {0}\u00a0meses.", "Se renouvelle tous les {0}\u00a0mois.",
                 "Si rinnova ogni {0}\u00a0mesi.", "Renova a cada {0}\u00a0meses.",
                 "Продлевается каждые {0}\u00a0мес."}},
    Translation{SystemText::EndsAfterRenewals,
                {"Ends by itself after {0}\u00a0renewals.", "Endet automatisch nach {0}\u00a0Verlängerungen.",
                 "Finaliza automáticamente tras {0}\u00a0renovaciones.",
                 "Prend fin automatiquement après {0}\u00a0renouvellements.",
                 "Termina automaticamente dopo {0}\u00a0rinnovi.", "Termina automaticamente após {0}\u00a0renovações.",
                 "Завершится автоматически после {0}\u00a0продлений."}},
    Translation{SystemText::PaymentFailed,
                {"Payment failed", "Zahlung fehlgeschlagen", "Error en el pago", "Échec du paiement",
                 "Pagamento non riuscito", "Falha no pagamento", "Платёж не прошёл"}},
    Translation{SystemText::NothingWasBought,
                {"Nothing was bought. Check your connection and try again.",
                 "Es wurde nichts gekauft. Prüfe deine Verbindung und versuche es noch einmal.",
                 "No se ha comprado nada. Comprueba tu conexión y vuelve a intentarlo.",
                 "Aucun achat n'a été effectué. Vérifiez votre connexion et réessayez.",
                 "Non è stato acquistato nulla. Controlla la connessione e riprova.",
                 "Nada foi comprado. Verifique sua conexão e tente de novo.",
                 "Ничего не куплено. Проверьте подключение и повторите попытку."}},
};

} // namespace

const QStringList& SystemLanguages()
{
    // English has to stay first, because index 0 serves as the fallback. A new language goes at
    // the end, with its words at the end of each row.
    static const QStringList languages{"en", "de", "es", "fr", "it", "pt", "ru"};
    return languages;
}

QString SystemString(SystemText text)
{
    // The device's language is asked for at each call, so nothing is kept here from an earlier
    // one.
    return SystemString(text, Device::Profile().LocaleLanguage());
}

QString SystemString(SystemText text, const QString& language)
{
    const auto translation = std::ranges::find(translations, text, &Translation::text);
    // A value of the enum without a row in the table gives a null string rather than an error.
    if (translation == translations.end())
        return {};
    // The code has to match exactly: "fr" is at index 3, which for Share gives "Partager". For
    // "ja", indexOf returns -1, which is raised to 0 and gives "Share". The inner cast gives both
    // arguments of std::max the same type.
    const auto index = static_cast<std::size_t>(std::max(0, static_cast<int>(SystemLanguages().indexOf(language))));
    const char* words = translation->words.at(index);
    // The words are stored as UTF-8 and may hold placeholders such as {0}, which are returned
    // unfilled for the caller to replace.
    return QString::fromUtf8(words != nullptr ? words : translation->words.front());
}

} // namespace Platform
