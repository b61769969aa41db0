/*
 * Asks fontconfig for the faces of a family and turns each match that has a file into a FontFace.
 * If fontconfig cannot start or nothing matches, the list is empty.
 */
#include <string>

#include <fontconfig/fontconfig.h>

#include "engine/ui/InstalledFonts.h"

namespace vk {

std::vector<FontFace> installedFaces(std::string_view family) {
    // Runs once, at the first call; a failure is remembered too.
    static const bool initialised = FcInit();
    std::vector<FontFace> faces;
    if (!initialised) return faces;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(std::string(family).c_str()));
    // The listed fonts carry only the properties named here, so one that the loop reads must be in
    // this set.
    FcObjectSet* wanted = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_PIXEL_SIZE, FC_SCALABLE, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, wanted);
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcPattern* f = fonts->fonts[i];
        FcChar8* file = nullptr;
        if (FcPatternGetString(f, FC_FILE, 0, &file) != FcResultMatch) continue;
        // Copies the path, which belongs to the font set destroyed below.
        FontFace face{reinterpret_cast<const char*>(file)};
        FcPatternGetInteger(f, FC_INDEX, 0, &face.index);
        FcBool scalable = FcFalse;
        FcPatternGetBool(f, FC_SCALABLE, 0, &scalable);
        double size = 0;
        if (!scalable && FcPatternGetDouble(f, FC_PIXEL_SIZE, 0, &size) == FcResultMatch)
            face.pixelSize = static_cast<int>(size + 0.5);
        faces.push_back(face);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(wanted);
    FcPatternDestroy(pattern);
    return faces;
}

}  // namespace vk
