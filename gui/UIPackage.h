#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gui/GObject.h"
#include "gui/PackageItem.h"

namespace gui {

// A package of UI items: assets/UI/<Name>/ with package.json and one JSON
// file per component (see gui/README.md). Item addresses are "ui://<pkgId>/<itemId>";
// "ui://<PackageName>/<itemName>" is accepted too.
class UIPackage {
public:
    // Adds the package at a resource path ("UI/Game"); adding twice returns the
    // loaded one. Null (logged) when it cannot be read.
    static UIPackage* AddPackage(const std::string& assetPath);
    // By name, id or asset path; a missing or removed one is harmless.
    static void RemovePackage(const std::string& nameOrPath);
    static void RemoveAllPackages();
    static UIPackage* GetByName(const std::string& name);
    static UIPackage* GetById(const std::string& id);
    static const std::vector<std::unique_ptr<UIPackage>>& packages();

    // Null (logged) when the package or component is missing.
    static GObjectPtr CreateObject(const std::string& pkgName, const std::string& resName);
    static GObjectPtr CreateObjectFromURL(const std::string& url);
    // Empty when missing.
    static std::string GetItemURL(const std::string& pkgName, const std::string& resName);
    static PackageItem* GetItemByURL(const std::string& url);
    // "ui://Name/item" to "ui://id/itemId".
    static std::string NormalizeURL(const std::string& url);

    // Reads a package without registering it (the checker).
    static std::unique_ptr<UIPackage> Load(const std::string& assetPath, std::vector<std::string>* errors);

    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& assetPath() const { return assetPath_; }
    const std::string& folder() const { return folder_; }
    PackageItem* GetItem(const std::string& itemId) const;
    PackageItem* GetItemByName(const std::string& name) const;
    const std::vector<std::unique_ptr<PackageItem>>& items() const { return items_; }
    const std::vector<std::string>& dependencies() const { return dependencies_; }
    // Schema problems found while loading (each also logged once).
    const std::vector<std::string>& errors() const { return errors_; }
    GObjectPtr CreateObject(const std::string& resName);

    // Builds every component once, reporting what is wrong (load and checker).
    void Validate();

private:
    bool Read(const std::string& assetPath);
    void Error(const std::string& msg);
    std::string id_, name_, assetPath_, folder_;
    std::vector<std::unique_ptr<PackageItem>> items_;
    std::map<std::string, PackageItem*> byId_, byName_;
    std::vector<std::string> dependencies_;
    std::vector<std::string> errors_;
    friend class PackageBuilder;
};

}  // namespace gui
