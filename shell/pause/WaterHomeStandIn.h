#pragma once
#include "framework/bus/MessagerBase.h"

// Takes the player from the water sort's pause window (which the dice game
// uses too) back to the main window while no water-sort manager answers
// MsgID::CloseWater; once one does, this stays silent. To be removed with the
// water sort's arrival.
class WaterHomeStandIn : public MessagerBase {
public:
    WaterHomeStandIn();

    // True when another messager on the bus binds MsgID::CloseWater.
    bool OtherBinder() const;
};
