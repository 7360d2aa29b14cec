/*
 * Launches the shared trail flight with a bend of 150 and a scale fixed at 0.6.
 */
#include "games/dice/views/UIStarFly.h"

UIStarFly::UIStarFly() : UITrailFly({"UIStarFly", "StarFly", "获得宝箱星星", 150, 0.6f, false}) {}

UIStarFly* UIStarFly::Get(Vector2 from, Vector2 to, const MsgCallback& cb, float /*scale*/, float sp) {
    return static_cast<UIStarFly*>(Launch(PoolType::UIStarFly, from, to, cb, sp));
}
