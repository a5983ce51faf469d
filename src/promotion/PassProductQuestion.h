#pragma once

#include <functional>

// The sale screens' question whether the member's pass products pay for the
// lines they cover, as the promotion engine calls it
// (`VQPromotion::popNoticeUsePassProductBlock`): an alert "提醒" /
// "是否使用次卡商品" with "取消" and "确定" through the prompt interface.
// The engine's reply gets the answer first; after a yes `afterYes` runs (the
// order engine reprices its order, so the cards apply at once).
namespace passproductquestion {

using Reply = std::function<void(bool use)>;
using Question = std::function<void(Reply reply)>;

Question make(std::function<void()> afterYes);

} // namespace passproductquestion
