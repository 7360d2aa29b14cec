/*
 * Shows the effect without a timed return; y is negated because AttachUi counts it upwards.
 */
#include "framework/effects/SuiPian.h"

#include "framework/boot/AppParam.h"

SuiPian* SuiPian::SetValue() {
    AttachUi(AppParam::offxy.x, -AppParam::offxy.y);
    Show();
    return this;
}
