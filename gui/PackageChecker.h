#pragma once
#include <string>
#include <vector>

namespace gui {

// What a window's code looks up in its component; the checker fails when
// one is missing. Paths use dots ("_BtmPanel.title"); a controller or
// transition of a child is written "path:name".
struct ComponentExpectation {
    std::string package;
    std::string component;
    std::vector<std::string> children;
    std::vector<std::string> controllers;
    std::vector<std::string> transitions;
};

// Loads every package under assets/UI and reports schema errors (naming file,
// component and field), missing images, duplicate ids and unmet expectations.
class PackageChecker {
public:
    static void Expect(ComponentExpectation e);
    static void ClearExpectations();
    static const std::vector<ComponentExpectation>& expectations();
    // uiFolder is a resource path ("UI"); the packages are loaded (and stay loaded).
    static std::vector<std::string> CheckAll(const std::string& uiFolder = "UI");
    static std::vector<std::string> CheckExpectation(const ComponentExpectation& e);
};

}  // namespace gui
