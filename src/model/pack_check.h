// The check of a whole resource pack before it is used: what a training on
// it would miss, what it could not decode or play, and what in its material
// would be read otherwise than meant. `sentara check` prints it; a host can
// run it when a pack is imported.
//
//   RESDATFILE archive(path);
//   if (archive.status() == 0) {
//       const PackReport report = CheckPack(archive);
//       if (!report.Passed()) ... show report.missing, .damaged, .material
//   }
#pragma once

#include "model/material_check.h"
#include "model/resource_check.h"

#include <string>
#include <vector>

namespace sentara {

class RESDATFILE;

// An entry that is there but cannot be used.
struct DamagedResource {
    std::string name;    // the entry name, CP1250 (lower case, as the directory holds it)
    std::string reason;  // English, UTF-8, with the decoder's own words
    std::string polish = {};  // what is wrong, in Polish, UTF-8, for a window
};

// Every picture decoded with the module's own picture loader (JPEG by
// ".jpg"/".jpeg", bitmap by ".bmp", otherwise by the stored kind), every
// recording read as the sound output reads it, and every entry whose data
// lies outside the file, and every second entry of a name stored twice
// (equal but for case); in directory order.
std::vector<DamagedResource> FindDamagedResources(RESDATFILE& archive);

struct PackReport {
    bool materialLoaded = false;          // the material entry was found and read
    std::vector<MissingResource> missing;  // empty when the material did not load
    std::vector<DamagedResource> damaged;
    std::vector<MaterialFinding> material;  // an error at line 0 when there is no material
    // The module's log message after loading, CP1250: CheckResources' list,
    // or the loader's failure message when the material did not load.
    std::string logMessage;

    // Nothing missing, nothing damaged, no material error (warnings allowed).
    bool Passed() const;
};

// The whole check. The archive must have opened (status() 0).
PackReport CheckPack(RESDATFILE& archive);

} // namespace sentara
