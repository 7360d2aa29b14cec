/*
 * Adds UI/UtilsPkg to the toolkit; run InitMgr before opening windows.
 */
#include "framework/ui/UIPkgMgr.h"

#include "gui/UIPackage.h"

void UIPkgMgr::InitMgr() { gui::UIPackage::AddPackage("UI/UtilsPkg"); }
