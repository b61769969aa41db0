#include "engine/assets/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

// Where an install puts the content, relative to the executable's folder, and the configured
// prefix's content folder: set by the build.
#ifndef VORNIK_CONTENT_FROM_BINARY
#define VORNIK_CONTENT_FROM_BINARY "../share/vornik/content"
#endif
#ifndef VORNIK_INSTALL_CONTENT
#define VORNIK_INSTALL_CONTENT ""
#endif

namespace vk {
namespace fs = std::filesystem;

Resources& Resources::instance() {
    static Resources r;
    return r;
}

std::vector<fs::path> Resources::contentRoots(const char* setting, const fs::path& executableDir) {
    std::vector<fs::path> roots;
    if (setting) {
        std::stringstream list(setting);
        for (std::string item; std::getline(list, item, ':');)
            if (!item.empty()) roots.emplace_back(item);
    }
    std::error_code ec;
    auto add = [&](const fs::path& dir) {
        if (!dir.empty() && fs::is_directory(dir, ec) &&
            std::find(roots.begin(), roots.end(), dir) == roots.end())
            roots.push_back(dir);
    };
    // Beside the executable (the build tree), then where an install put it relative to the
    // executable (so a moved prefix still works), then the configured prefix. Never the
    // working folder: a "content" folder where the player happens to be is not the game's.
    if (!executableDir.empty()) {
        add(executableDir / "content");
        add(executableDir / "content-generated");
        add((executableDir / VORNIK_CONTENT_FROM_BINARY).lexically_normal());
    }
    add(VORNIK_INSTALL_CONTENT);
    return roots;
}

void Resources::configure(const fs::path& executableDir) {
    setRoots(contentRoots(std::getenv("VORNIK_CONTENT"), executableDir));
}

void Resources::setRoots(std::vector<fs::path> roots) {
    Resources& r = instance();
    r.roots_ = std::move(roots);
    r.index_.clear();
    r.cache_.clear();
}

const std::vector<fs::path>& Resources::roots() { return instance().roots_; }

fs::path Resources::locate(std::string_view folder, std::string_view name,
                           const std::vector<std::string_view>& extensions) {
    Resources& r = instance();
    auto [it, fresh] = r.index_.try_emplace(std::string(folder));
    auto& index = it->second;
    if (fresh) {
        // Index every file of the folder by its name without extension; earlier roots win.
        for (const fs::path& root : r.roots_) {
            std::error_code ec;
            fs::path dir = root / folder;
            if (!fs::is_directory(dir, ec)) continue;
            for (const auto& entry : fs::recursive_directory_iterator(dir, ec)) {
                if (!entry.is_regular_file()) continue;
                std::string file = entry.path().filename().string();
                std::string stem = file.substr(0, file.find('.'));
                std::string ext = file.substr(std::min(file.size(), stem.size()));
                index.try_emplace(stem + "\n" + ext, entry.path());
            }
        }
    }
    auto find = [&](std::string_view stem) -> fs::path {
        for (std::string_view ext : extensions)
            if (auto f = index.find(std::string(stem) + "\n" + std::string(ext)); f != index.end()) return f->second;
        return {};
    };
    if (fs::path p = find(name); !p.empty()) return p;
    if (auto slash = name.find('/'); slash != std::string_view::npos) return find(name.substr(0, slash));
    return {};
}

std::string Resources::readText(const fs::path& file, bool* ok) {
    std::ifstream in(file, std::ios::binary);
    if (ok) *ok = static_cast<bool>(in);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void Resources::clearCache() { instance().cache_.clear(); }

}  // namespace vk
