#include <sstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/ui/InstalledFonts.h"

namespace vk {

// The content's "fonts/installed.tsv" lists the faces shipped with it, one a line:
//   family <TAB> file (relative to the list) <TAB> face index <TAB> pixel size (0: scalable)
std::vector<FontFace> installedFaces(std::string_view family) {
    std::vector<FontFace> faces;
    const std::filesystem::path list = Resources::locate("fonts", "installed", {".tsv"});
    if (list.empty()) return faces;
    std::istringstream lines(Resources::readText(list));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name, file;
        FontFace face;
        if (!std::getline(fields, name, '\t') || name != family || !std::getline(fields, file, '\t') ||
            !(fields >> face.index >> face.pixelSize))
            continue;
        face.file = (list.parent_path() / file).string();
        faces.push_back(face);
    }
    return faces;
}

}  // namespace vk
