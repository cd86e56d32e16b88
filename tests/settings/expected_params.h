// The settings panel's parameter list right after construction, as the
// results of a training carry it: 39 keys in byte order, CP1250 (all ASCII).
#pragma once

namespace sentara::testing {

// One literal holds the whole expected list as key=value pairs, each closed by a semicolon and a
// blank, the last one too, so an exact comparison needs that trailing blank. Byte order puts
// digits before capitals and capitals before small letters: Sentara19, then SentaraCB, then
// SentaraCk. Numbers shown by an edit and a spinner appear twice, so a new default for 30 changes
// SentaraECzasTreningu and SentaraUDCzasTreningu together.
inline constexpr const char* kDefaultParams =
    "Sentara16=0; "
    "Sentara17=0; "
    "Sentara18=1; "
    "Sentara19=0; "
    "SentaraCBInfoPanel=poziom; "
    "SentaraCBKategoria=Ludzie; "
    "SentaraCBLiczbaPowtorzen=3; "
    "SentaraCBSzybkosc=normalne; "
    "SentaraCkCzasReakcji=0; "
    "SentaraCkCzasTreningu=1; "
    "SentaraCkEkran=0; "
    "SentaraCkInformacjaSluchowa=0; "
    "SentaraCkInformacjaWzrokowa=1; "
    "SentaraCkInformacjaZmianyPoziomu=0; "
    "SentaraCkKategoria=0; "
    "SentaraCkKlawiatura=1; "
    "SentaraCkLiczbaPoprawek=1; "
    "SentaraCkLitera=1; "
    "SentaraCkMysz=1; "
    "SentaraCkPanel=0; "
    "SentaraCkPoziom=1; "
    "SentaraCkPrezentacjaSluchowaZdan=0; "
    "SentaraECzasReakcji=60; "
    "SentaraECzasTreningu=30; "
    "SentaraELiczbaPoprawek=0; "
    "SentaraEPoziom=1; "
    "SentaraEPoziomAktualny=60-79; "
    "SentaraEPoziomNizszy=60; "
    "SentaraEPoziomWyzszy=80; "
    "SentaraRBGrupy=0; "
    "SentaraRBNadzorowany=1; "
    "SentaraRBPojedyncze=1; "
    "SentaraRBSamodzielny=0; "
    "SentaraUDCzasReakcji=60; "
    "SentaraUDCzasTreningu=30; "
    "SentaraUDLiczbaPoprawek=0; "
    "SentaraUDPoziom=1; "
    "SentaraUDPoziomNizszy=60; "
    "SentaraUDPoziomWyzszy=80; ";

} // namespace sentara::testing
