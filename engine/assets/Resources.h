#pragma once
// The resource store: assets by resource name from the content folders.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vk {

/// Every asset type T specialises this with:
///   static constexpr const char* folder;                  // e.g. "sprites"
///   static constexpr std::string_view extensions[];       // e.g. {".px"}
///   static std::shared_ptr<T> load(const std::filesystem::path& file, std::string_view name,
///                                  std::string& error);
template <class T>
struct AssetTraits;

/// A shared asset and the resource name it was loaded by.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::shared_ptr<T> asset, std::string name) : asset_(std::move(asset)), name_(std::move(name)) {}
    T* get() const { return asset_.get(); }
    T* operator->() const { return asset_.get(); }
    T& operator*() const { return *asset_; }
    explicit operator bool() const { return asset_ != nullptr; }
    const std::string& name() const { return name_; }
    bool operator==(const AssetRef& o) const { return asset_ == o.asset_; }

private:
    std::shared_ptr<T> asset_;
    std::string name_;
};

class Resources {
public:
    /// Content roots in search order: the folders of `setting` (VORNIK_CONTENT, ':'-separated),
    /// then those that exist of: "content" and "content-generated" in the executable's folder,
    /// the install's content folder relative to it ("../share/vornik/content"), the configured
    /// install prefix's. A relative executable folder would mean the working folder: pass the
    /// real one (vk::executableDir).
    static std::vector<std::filesystem::path> contentRoots(const char* setting,
                                                           const std::filesystem::path& executableDir);
    /// Uses contentRoots(VORNIK_CONTENT, executableDir).
    static void configure(const std::filesystem::path& executableDir);
    static void setRoots(std::vector<std::filesystem::path> roots);
    static const std::vector<std::filesystem::path>& roots();

    /// The file of resource `name` in `folder` with one of `extensions`. A name "sheet/frame"
    /// also finds the file of "sheet".
    static std::filesystem::path locate(std::string_view folder, std::string_view name,
                                        const std::vector<std::string_view>& extensions);
    static std::string readText(const std::filesystem::path& file, bool* ok = nullptr);

    /// Loads (once) and returns the asset; an empty ref, and `error` set, if it does not exist.
    template <class T>
    static AssetRef<T> load(std::string_view name, std::string* error = nullptr) {
        std::string key = std::string(AssetTraits<T>::folder) + "/" + std::string(name);
        auto& cache = instance().cache_;
        if (auto it = cache.find(key); it != cache.end())
            return {std::static_pointer_cast<T>(it->second), std::string(name)};
        std::vector<std::string_view> exts(std::begin(AssetTraits<T>::extensions), std::end(AssetTraits<T>::extensions));
        std::filesystem::path file = locate(AssetTraits<T>::folder, name, exts);
        std::string why;
        std::shared_ptr<T> asset;
        if (file.empty())
            why = "no resource \"" + std::string(name) + "\" in content folder \"" + AssetTraits<T>::folder + "\"";
        else
            asset = AssetTraits<T>::load(file, name, why);
        if (!asset) {
            if (error) *error = why;
            return {};
        }
        cache[key] = asset;
        return {asset, std::string(name)};
    }
    /// Drops every cached asset (tests, and content reloads).
    static void clearCache();

private:
    static Resources& instance();
    std::vector<std::filesystem::path> roots_;
    std::unordered_map<std::string, std::shared_ptr<void>> cache_;
    std::unordered_map<std::string, std::unordered_map<std::string, std::filesystem::path>> index_;
};

}  // namespace vk
