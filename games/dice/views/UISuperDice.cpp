/*
 * Launches the shared trail flight with a bend of -150, growing from 0.35 to full size.
 */
#include "games/dice/views/UISuperDice.h"

UISuperDice::UISuperDice() : UITrailFly({"UISuperDice", "万能骰子", "结算宝箱星星", -150, 0.35f, true}) {}

UISuperDice* UISuperDice::Get(Vector2 from, Vector2 to, const MsgCallback& cb, float sp) {
    return static_cast<UISuperDice*>(Launch(PoolType::UISuperDice, from, to, cb, sp));
}
