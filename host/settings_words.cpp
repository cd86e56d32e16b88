/*
 * Turns a training's stored key and value pairs into Polish phrases. Small helpers look a key up
 * under the common prefix and tell a ticked box from an unticked or absent one. SettingsInWords
 * adds a phrase for each setting it finds, in a fixed order, then appends the pairs whose keys are
 * not in KnownKeys. The phrases and that set must therefore be kept in step.
 */
#include "settings_words.h"

#include <QCoreApplication>
#include <QSet>

namespace sentara::host {
namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("SettingsWords", text);
}

const QString kPrefix = QStringLiteral("Sentara");

// Only the exact value 1 counts as ticked; an absent key reads the same as an unticked box, so
// callers that must tell them apart ask Has first.
bool On(const PropsList& props, const char* key)
{
    return PropsValue(props, kPrefix + QLatin1String(key)) == QLatin1String("1");
}

QString Value(const PropsList& props, const char* key)
{
    return PropsValue(props, kPrefix + QLatin1String(key));
}

// Presence is judged by a null string, so a value that is empty but not null still counts as
// present.
bool Has(const PropsList& props, const char* key)
{
    return !Value(props, key).isNull();
}

// The ticked boxes among `boxes` (key, word), as "a, b"; "brak" when none.
QString TickedWords(const PropsList& props, std::initializer_list<std::pair<const char*, const char*>> boxes)
{
    // The words follow the order of boxes, not the order of the keys in props.
    QStringList words;
    for (const auto& [key, word] : boxes) {
        if (On(props, key))
            words.append(Tr(word));
    }
    return words.isEmpty() ? Tr("brak") : words.join(QStringLiteral(", "));
}

// A number of the panel with its unit, or "bez limitu" when its box is off.
QString Limit(const PropsList& props, const char* box, const char* edit, const char* unit)
{
    // The box must be present and off to mean no limit. With the box absent the number is still
    // shown: 30 with the unit min gives "30 min", and an empty unit gives the bare number.
    if (Has(props, box) && !On(props, box))
        return Tr("bez limitu");
    const QString number = Value(props, edit);
    return *unit == '\0' ? number : number + QLatin1Char(' ') + QLatin1String(unit);
}

// The keys the phrases below speak for; the rest are listed as they are.
const QSet<QString>& KnownKeys()
{
    // Built once, on first use, with full prefixed keys. A key listed here without a phrase of its
    // own, such as UDPoziom, is left out of the text altogether, so a new key belongs here only if
    // it has a phrase or is meant to be dropped.
    static const QSet<QString> keys = [] {
        QSet<QString> set;
        for (const char* key :
             {"CkPoziom", "EPoziom", "UDPoziom", "CkKategoria", "CBKategoria", "CkCzasTreningu", "ECzasTreningu",
              "UDCzasTreningu", "CkCzasReakcji", "ECzasReakcji", "UDCzasReakcji", "CkLiczbaPoprawek",
              "ELiczbaPoprawek", "UDLiczbaPoprawek", "RBPojedyncze", "RBGrupy", "RBNadzorowany", "RBSamodzielny",
              "CkLitera", "16", "17", "18", "19", "CkPrezentacjaSluchowaZdan", "CBLiczbaPowtorzen", "CBSzybkosc",
              "CBInfoPanel", "EPoziomWyzszy", "UDPoziomWyzszy", "EPoziomNizszy", "UDPoziomNizszy",
              "EPoziomAktualny", "CkInformacjaWzrokowa", "CkInformacjaSluchowa", "CkInformacjaZmianyPoziomu",
              "CkKlawiatura", "CkPanel", "CkMysz", "CkEkran"})
            set.insert(kPrefix + QLatin1String(key));
        return set;
    }();
    return keys;
}

} // namespace

QString StartChoiceText(const PropsList& props)
{
    // The set wins over the level only when its box is ticked and a set is stored; a ticked box
    // without a set falls through to the level.
    if (On(props, "CkKategoria") && Has(props, "CBKategoria"))
        return Tr("zestaw: %1").arg(Value(props, "CBKategoria"));
    if (Has(props, "EPoziom"))
        return Tr("poziom %1").arg(Value(props, "EPoziom"));
    return {};
}

QString SettingsInWords(const PropsList& props)
{
    QStringList parts;
    // Both arguments go into one arg call, so a value that itself contains %1 or %2 is not
    // substituted again.
    const auto add = [&](const QString& name, const QString& value) {
        parts.append(QStringLiteral("%1: %2").arg(name, value));
    };
    if (On(props, "CkKategoria") && Has(props, "CBKategoria"))
        add(Tr("Zestaw"), Value(props, "CBKategoria"));
    else if (Has(props, "EPoziom"))
        add(Tr("Poziom trudności"), Value(props, "EPoziom"));
    if (Has(props, "ECzasTreningu"))
        add(Tr("Czas treningu"), Limit(props, "CkCzasTreningu", "ECzasTreningu", "min"));
    if (Has(props, "ECzasReakcji"))
        add(Tr("Czas reakcji"), Limit(props, "CkCzasReakcji", "ECzasReakcji", "s"));
    if (Has(props, "ELiczbaPoprawek"))
        add(Tr("Liczba poprawek"), Limit(props, "CkLiczbaPoprawek", "ELiczbaPoprawek", ""));
    // RBPojedyncze only shows that the pair was stored; its value is not read. RBGrupy decides,
    // and without it the answer is "pojedyncze".
    if (Has(props, "RBPojedyncze"))
        add(Tr("Zdania"), On(props, "RBGrupy") ? Tr("grupy zdań") : Tr("pojedyncze"));
    if (Has(props, "RBNadzorowany"))
        add(Tr("Tryb pracy"), On(props, "RBSamodzielny") ? Tr("samodzielny") : Tr("nadzorowany"));
    // The presence of the first box stands for the whole group: with CkLitera stored but nothing
    // ticked the phrase is "Podpowiedzi: brak", and without CkLitera the group is skipped.
    if (Has(props, "CkLitera")) {
        add(Tr("Podpowiedzi"), TickedWords(props, {{"CkLitera", "pierwsza litera"},
                                                   {"16", "pierwsza sylaba"},
                                                   {"17", "instrukcja"},
                                                   {"18", "obrazek"},
                                                   {"19", "podpis obrazka"},
                                                   {"CkPrezentacjaSluchowaZdan", "zdania czytane"}}));
    }
    // The repeat count is given only while sentences are read aloud. Otherwise it is left out
    // entirely, since its key is known and the last loop skips it too.
    if (On(props, "CkPrezentacjaSluchowaZdan") && Has(props, "CBLiczbaPowtorzen"))
        add(Tr("Liczba powtórzeń"), Value(props, "CBLiczbaPowtorzen"));
    if (Has(props, "CBSzybkosc"))
        add(Tr("Tempo"), Value(props, "CBSzybkosc"));
    if (Has(props, "EPoziomWyzszy"))
        add(Tr("Próg poziomu wyższego"), Value(props, "EPoziomWyzszy") + QLatin1Char('%'));
    if (Has(props, "EPoziomNizszy"))
        add(Tr("Próg poziomu niższego"), Value(props, "EPoziomNizszy") + QLatin1Char('%'));
    if (Has(props, "CkInformacjaWzrokowa")) {
        add(Tr("Informacja zwrotna"), TickedWords(props, {{"CkInformacjaWzrokowa", "wzrokowa"},
                                                          {"CkInformacjaSluchowa", "słuchowa"},
                                                          {"CkInformacjaZmianyPoziomu", "zmiana poziomu"}}));
    }
    if (Has(props, "CBInfoPanel"))
        add(Tr("Panel informacyjny"), Value(props, "CBInfoPanel"));
    if (Has(props, "CkKlawiatura")) {
        add(Tr("Urządzenia"), TickedWords(props, {{"CkKlawiatura", "klawiatura"},
                                                  {"CkPanel", "panel"},
                                                  {"CkMysz", "mysz"},
                                                  {"CkEkran", "ekran dotykowy"}}));
    }
    // Unknown keys come last, in the order of props. The match is on the whole key, so a known
    // name without the prefix is listed as it stands.
    for (const auto& [key, value] : props) {
        if (!KnownKeys().contains(key))
            parts.append(key + QLatin1Char('=') + value);
    }
    return parts.join(QStringLiteral("; "));
}

} // namespace sentara::host
