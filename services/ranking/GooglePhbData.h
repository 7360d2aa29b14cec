#pragma once
#include <memory>
#include <string>
#include <vector>

#include "services/ranking/PhbData.h"

namespace phone { struct GsPage; }

// A page of top scores from the phone's game services, with the players' names.
class GooglePhbData : public PhbData {
public:
    GooglePhbData();
    ~GooglePhbData() override;
    std::vector<std::string> _UserIds;
    void RequestData() override;

private:
    void OnPage(const phone::GsPage* page);
    std::shared_ptr<GooglePhbData*> life_;
};
