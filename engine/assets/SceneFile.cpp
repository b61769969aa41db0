/*
 * Turns JSON scene and prefab documents into objects of the current world. A document is parsed,
 * then a Builder creates its objects depth first, reading each key into the object and reporting
 * through one FieldReader whose first error stops the build. References can wait until the whole
 * tree exists; finish() then resolves them and activates the result, or discards what was built
 * when an error was recorded. The order is fixed: beginBuilding, building, resolving,
 * activateLoaded. Scene files go through a cache of parsed documents, while prefabs come through
 * Resources.
 */
#include "engine/assets/SceneFile.h"

#include <cstdio>
#include <unordered_map>

#include "engine/assets/FieldCodec.h"
#include "engine/assets/FieldReader.h"
#include "engine/assets/Registry.h"
#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

using json = nlohmann::json;
// Counts prefabs inside prefabs, not child objects. Top-level objects start at depth 0, so 16
// nested instances can be built and the seventeenth is refused, which ends a prefab that contains
// itself.
constexpr int kMaxPrefabDepth = 16;

/// The first object at a '/' path below `roots`, active or not.
GameObject* findIn(const std::vector<GameObject*>& roots, std::string_view path) {
    // For "/A/B/C" the head is "A" and the rest "B/C". Several roots may share a name, so a root
    // that lacks the rest does not end the search.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (GameObject* root : roots) {
        if (root->name != head) continue;
        if (Transform* t = root->transform().find(rest)) return &t->gameObject();
    }
    return nullptr;
}

class Builder {
public:
    explicit Builder(std::string file) : reader_(std::move(file)) {
        // The lambda holds `this`, so a Builder has to stay where it was constructed; a copy's
        // reader would still look in the original's roots.
        reader_.setResolver([this](const std::string& path) { return sceneLookup(path); });
    }

    FieldReader& reader() { return reader_; }
    std::vector<GameObject*>& roots() { return roots_; }

    GameObject* buildObject(const json& j, Transform* parent, const std::string& parentPath, int depth) {
        if (!j.is_object()) {
            reader_.setPlace(parentPath, "");
            reader_.fail("an object description", j);
            return nullptr;
        }
        if (auto p = j.find("prefab"); p != j.end()) return buildPrefabInstance(j, *p, parent, parentPath, depth);
        auto n = j.find("name");
        if (n == j.end() || !n->is_string()) {
            reader_.setPlace(parentPath.empty() ? "(root)" : parentPath + "/?", "name");
            reader_.fail("a name", n == j.end() ? json() : *n);
            return nullptr;
        }
        GameObject* go = World::current().create(n->get<std::string>(), parent);
        // Recorded before apply() so that discard() finds the object even when one of its keys
        // fails. Children are not recorded; they hang below a recorded root.
        if (!parent) roots_.push_back(go);
        apply(j, *go, joinPath(parentPath, go->name), depth, /*existing=*/false);
        return go;
    }

    void discard() {
        for (GameObject* root : roots_) World::current().discard(*root);
        roots_.clear();
    }

private:
    static std::string joinPath(const std::string& parent, const std::string& name) {
        return parent.empty() ? name : parent + "/" + name;
    }

    GameObject* sceneLookup(const std::string& path) {
        // The objects of this load go first, so a path prefers them to an object of the same name
        // that was already in the world.
        if (GameObject* go = findIn(roots_, path)) return go;
        return findIn(World::current().roots(), path);
    }

    // Builds the prefab's tree under its own file name and resolver, puts the outer ones back, and
    // then lays the instance's keys and its "set" over the result. The order matters, since
    // overrides have to find finished children and components.
    GameObject* buildPrefabInstance(const json& j, const json& name, Transform* parent, const std::string& parentPath,
                                    int depth) {
        reader_.setPlace(parentPath.empty() ? "(root)" : parentPath, "prefab");
        if (!name.is_string()) {
            reader_.fail("a prefab resource name", name);
            return nullptr;
        }
        if (depth >= kMaxPrefabDepth) {
            reader_.failMessage("prefabs nest too deep (a prefab that contains itself?)");
            return nullptr;
        }
        std::string error;
        AssetRef<Prefab> prefab = Resources::load<Prefab>(name.get<std::string>(), &error);
        if (!prefab) {
            reader_.failMessage(error);
            return nullptr;
        }
        // The prefab's own references resolve inside the instance ("/path" reaches the scene),
        // at the end of the whole file, when every object of the scene exists.
        auto instanceRoot = std::make_shared<Ref<GameObject>>();
        // A nested prefab's outer resolver is the enclosing prefab's inner one. A path starting
        // with '/' is handed up unchanged through each level until it reaches the resolver the
        // load began with.
        FieldReader::Resolver outer = reader_.resolver();
        // May run after this function has returned, and the root is not known yet, so the holder
        // is shared and filled in below.
        FieldReader::Resolver inner = [instanceRoot, outer](const std::string& path) -> GameObject* {
            if (!path.empty() && path.front() == '/') return outer(path);  // up to the scene
            GameObject* root = instanceRoot->get();
            if (!root) return nullptr;
            if (path.empty() || path == ".") return root;
            Transform* t = root->transform().find(path);
            return t ? &t->gameObject() : nullptr;
        };
        std::string outerFile = reader_.file();
        reader_.setFile(prefab->file + " (prefab \"" + name.get<std::string>() + "\" in " + outerFile + ")");
        reader_.setResolver(inner);
        GameObject* root = buildObject(prefab->root, parent, parentPath, depth + 1);
        *instanceRoot = root;
        // From here on, references written in the overrides belong to the file that places the
        // instance, so they must resolve there and not inside the prefab.
        reader_.setFile(outerFile);
        reader_.setResolver(outer);
        if (!root || !reader_.ok()) return root;
        std::string path = joinPath(parentPath, root->name);
        apply(j, *root, path, depth, /*existing=*/true);
        if (auto set = j.find("set"); set != j.end()) applyOverrides(*set, *root, path, depth);
        return root;
    }

    void applyOverrides(const json& set, GameObject& root, const std::string& rootPath, int depth) {
        reader_.setPlace(rootPath, "set");
        if (!set.is_object()) return reader_.fail("an object of child paths", set);
        // After a failed entry the remaining ones change nothing, because apply() checks the
        // reader before each key.
        for (auto& [childPath, overrides] : set.items()) {
            Transform* t = root.transform().find(childPath);
            if (!t) return reader_.failMessage("the prefab has no child \"" + childPath + "\"");
            apply(overrides, t->gameObject(), joinPath(rootPath, childPath), depth, true);
        }
    }

    void apply(const json& j, GameObject& go, const std::string& path, int depth, bool existing) {
        // nlohmann::json keeps object keys sorted, so they are visited alphabetically and not in
        // file order: "active", then "children", then "components". Children are therefore built
        // before their parent's own components, and a field cannot count on a later key having
        // been read.
        for (auto& [key, value] : j.items()) {
            if (!reader_.ok()) return;
            reader_.setPlace(path, key);
            if (key == "name") {
                // Repeats the creation name for a plain object but renames the root of a prefab
                // instance, while `path` keeps the old name in errors.
                if (value.is_string()) go.name = value.get<std::string>();
                else reader_.fail("a name", value);
            } else if (key == "prefab" || key == "set") {
                if (!existing) reader_.failMessage("\"" + key + "\" belongs on a prefab instance");
            } else if (key == "tag") {
                readTag(value, go);
            } else if (key == "layer") {
                readLayer(value, go);
            } else if (key == "active") {
                bool active = true;
                FieldCodec<bool>::read(value, active, reader_);
                go.setActive(active);
            } else if (key == "position") {
                FieldCodec<Vec3>::read(value, go.transform().localPosition, reader_);
            } else if (key == "rotation") {
                FieldCodec<Vec3>::read(value, go.transform().localEulerAngles, reader_);
            } else if (key == "scale") {
                FieldCodec<Vec3>::read(value, go.transform().localScale, reader_);
            } else if (key == "components") {
                readComponents(value, go, path, existing);
            } else if (key == "children") {
                readChildren(value, go, path, depth);
            } else {
                reader_.failMessage("unknown key (expected name, tag, layer, active, position, rotation, scale, "
                                    "components, children, prefab or set)");
            }
        }
    }

    void readTag(const json& value, GameObject& go) {
        if (!value.is_string()) return reader_.fail("a tag", value);
        std::string tag = value.get<std::string>();
        // Tags and layers named in project.json are known only once Project::load has handed them
        // to Layers, so it has to run before scenes that use them are built.
        if (!Layers::isTag(tag)) return reader_.failMessage("unknown tag \"" + tag + "\"");
        go.tag = tag;
    }

    void readLayer(const json& value, GameObject& go) {
        if (!value.is_string()) return reader_.fail("a layer name", value);
        int index = Layers::index(value.get<std::string>());
        if (index < 0) return reader_.failMessage("unknown layer \"" + value.get<std::string>() + "\"");
        go.layer = index;
    }

    void readChildren(const json& value, GameObject& go, const std::string& path, int depth) {
        if (!value.is_array()) return reader_.fail("a list of objects", value);
        for (const json& child : value) {
            if (!reader_.ok()) return;
            buildObject(child, &go.transform(), path, depth);
        }
    }

    void readComponents(const json& value, GameObject& go, const std::string& path, bool mergeExisting) {
        if (!value.is_array()) return reader_.fail("a list of components", value);
        for (const json& c : value) {
            // Set anew for each entry, because reading the previous component left the place at
            // one of its fields.
            reader_.setPlace(path, "components");
            if (!reader_.ok()) return;
            readComponent(c, go, path, mergeExisting);
        }
    }

    void readComponent(const json& c, GameObject& go, const std::string& path, bool mergeExisting) {
        auto t = c.is_object() ? c.find("type") : c.end();
        if (!c.is_object() || t == c.end() || !t->is_string())
            return reader_.fail("a component with a \"type\"", c);
        std::string typeName = t->get<std::string>();
        const TypeInfo* type = Registry::instance().find(typeName);
        if (!type) return reader_.failMessage("unknown component type \"" + typeName + "\"");
        Component* component = nullptr;
        // On a prefab instance an entry changes the first component of exactly that type and
        // leaves the fields it does not name as they were; without a match a component is added.
        // Two entries of one type therefore both land on the first such component.
        if (mergeExisting)
            for (auto& existing : go.components())
                if (existing->typeInfo() == type) {
                    component = existing.get();
                    break;
                }
        if (!component) component = go.addComponent(type->make(), type->type);
        for (auto& [key, value] : c.items()) {
            if (key == "type") continue;
            reader_.setPlace(path, typeName + "." + key);
            if (key == "enabled") {
                auto* b = dynamic_cast<Behaviour*>(component);
                bool on = true;
                FieldCodec<bool>::read(value, on, reader_);
                if (b) b->setEnabled(on);
                else reader_.failMessage("this component cannot be disabled");
            } else if (const Field* f = type->findField(key)) {
                f->read(*component, value, reader_);
            } else {
                reader_.failMessage("\"" + typeName + "\" has no field \"" + key + "\"");
            }
            if (!reader_.ok()) return;
        }
    }

    FieldReader reader_;
    std::vector<GameObject*> roots_;
};

// Resolving can record errors of its own, so the reader is asked again afterwards. The failing
// path calls activateLoaded() too, with an empty list, so that each beginBuilding() is answered.
bool finish(Builder& b, std::string& error, std::vector<GameObject*>* roots) {
    if (b.reader().ok()) b.reader().resolveDeferred();
    if (!b.reader().ok()) {
        error = b.reader().error();
        b.discard();
        World::current().activateLoaded({});
        return false;
    }
    World::current().activateLoaded(b.roots());
    if (roots) *roots = b.roots();
    return true;
}

bool buildDocument(const json& doc, const std::string& fileName, std::string& error, std::vector<GameObject*>* roots) {
    if (!doc.is_object()) {
        error = fileName + ": not a JSON object";
        return false;
    }
    auto objects = doc.find("objects");
    if (objects == doc.end() || !objects->is_array()) {
        error = fileName + ": expected a list \"objects\"";
        return false;
    }
    // Reached only after the document's shape has been checked, so the returns above need no
    // discard or activateLoaded().
    World::current().beginBuilding();
    Builder b(fileName);
    for (const json& o : *objects) {
        if (!b.reader().ok()) break;
        b.buildObject(o, nullptr, "", 0);
    }
    return finish(b, error, roots);
}

/// Scene files as parsed, kept while the file is unchanged: the stairs load the same floor
/// scene again and again, and parsing it was a third of a floor's load. The largest scenes (the
/// main menu) are loaded rarely and would hold megabytes, so they are parsed each time.
class ParsedScenes {
public:
    static constexpr std::uintmax_t kMaxKeptBytes = 256 * 1024;

    /// The parsed document of `file`, or nullptr with `error` naming the file and the fault.
    std::shared_ptr<const json> get(const std::filesystem::path& file, std::string& error) {
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(file, ec);
        auto time = ec ? std::filesystem::file_time_type{} : std::filesystem::last_write_time(file, ec);
        std::string key = file.string();
        if (!ec)
            if (auto it = kept_.find(key); it != kept_.end() && it->second.size == size && it->second.time == time)
                return it->second.doc;
        // Drops the outdated entry first, so a file that now fails to read or parse leaves none
        // behind.
        kept_.erase(key);
        bool ok = false;
        std::string text = Resources::readText(file, &ok);
        if (!ok) {
            error = file.string() + ": cannot be read";
            return nullptr;
        }
        std::string why;
        std::optional<json> parsed = parseBoundedJson(text, kContentJsonLimits, why);
        if (!parsed) {
            error = file.filename().string() + ": " + why;
            return nullptr;
        }
        auto doc = std::make_shared<const json>(std::move(*parsed));
        // If the file changed length between the size query and the read, the text does not belong
        // to the recorded size and time, so it is used once but not kept.
        if (!ec && size == text.size() && size <= kMaxKeptBytes) kept_[key] = {size, time, doc};
        return doc;
    }

private:
    struct Entry {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type time;
        std::shared_ptr<const json> doc;
    };
    std::unordered_map<std::string, Entry> kept_;
};

ParsedScenes& parsedScenes() {
    // Lives until the program ends; Resources::clearCache() does not empty it, but a changed size
    // or time makes get() parse again.
    static ParsedScenes scenes;
    return scenes;
}

}  // namespace

// Takes "#RRGGBB" or "#RRGGBBAA" and writes `out` only on success. For "#FF8000" the loop runs at
// i = 0, 2 and 4 and gives 255, 128 and 0; alpha keeps its 255, so the colour is about (1, 0.502,
// 0, 1).
bool FieldCodec<Color>::parseHex(const std::string& s, Color& out) {
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned v[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        unsigned byte = 0;
        if (std::sscanf(s.c_str() + 1 + i, "%2x", &byte) != 1) return false;
        v[i / 2] = byte;
    }
    out = {v[0] / 255.0f, v[1] / 255.0f, v[2] / 255.0f, v[3] / 255.0f};
    return true;
}

std::shared_ptr<Prefab> AssetTraits<Prefab>::load(const std::filesystem::path& file, std::string_view,
                                                  std::string& error) {
    std::optional<json> root = readContentJson(file, error);
    if (!root) return nullptr;
    return std::make_shared<Prefab>(Prefab{file.filename().string(), std::move(*root)});
}

bool SceneFile::build(std::string_view text, const std::string& fileName, std::string& error,
                      std::vector<GameObject*>* roots) {
    std::string why;
    const std::optional<json> parsed = parseBoundedJson(text, kContentJsonLimits, why);
    if (!parsed) {
        error = fileName + ": " + why;
        return false;
    }
    return buildDocument(*parsed, fileName, error, roots);
}

bool SceneFile::buildFile(const std::filesystem::path& file, std::string& error) {
    std::shared_ptr<const json> doc = parsedScenes().get(file, error);
    if (!doc) return false;
    return buildDocument(*doc, file.filename().string(), error, nullptr);
}

GameObject* SceneFile::instantiate(const Prefab& prefab, Transform* parent, std::string& error) {
    World::current().beginBuilding();
    Builder b(prefab.file);
    // Build the prefab's tree directly; its references resolve inside it.
    GameObject* root = nullptr;
    // Captures the local `root` by reference: it is null here, is set by buildObject(), and is
    // still in scope when finish() resolves the references, so no shared holder is needed.
    FieldReader::Resolver inner = [&root](const std::string& path) -> GameObject* {
        if (!path.empty() && path.front() == '/') return World::current().find(path.substr(1));
        if (path.empty() || path == ".") return root;
        Transform* t = root->transform().find(path);
        return t ? &t->gameObject() : nullptr;
    };
    b.reader().setResolver(inner);
    root = b.buildObject(prefab.root, parent, parent ? parent->gameObject().path() : "", 0);
    // buildObject() records only parentless objects, so a root placed under a parent is added by
    // hand; otherwise finish() could neither activate it nor discard it after an error.
    if (root && parent) b.roots().push_back(root);
    std::vector<GameObject*> built;
    if (!finish(b, error, &built)) return nullptr;
    return root;
}

// `error` carries either the load's message or the build's, and callers see only nullptr.
GameObject* SceneFile::instantiate(std::string_view prefabName, Transform* parent) {
    std::string error;
    AssetRef<Prefab> prefab = Resources::load<Prefab>(prefabName, &error);
    GameObject* go = prefab ? instantiate(*prefab, parent, error) : nullptr;
    if (!go) std::fprintf(stderr, "vornik: %s\n", error.c_str());
    return go;
}

}  // namespace vk
