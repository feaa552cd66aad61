#pragma once

#include "core/notices/ui_notice_type.h"
#include "engine/scene/component.h"

namespace ct {

/// A red dot. Templates make one with `<notice types="HasNewMail"/>`.
class UINotice : public Component {
public:
    std::vector<UINoticeType> ArrUINoticeType; ///< Any of these lights it...
    std::vector<UINoticeType> ArrUINoticeTypeExclusive; ///< ...unless one of these is set.
    OptionalRef<Node> Dot;
    FIELDS(ArrUINoticeType, ArrUINoticeTypeExclusive, Dot)

    bool HasNotify() const { return Dot && Dot->IsActiveSelf(); }
    void SetArrUINotice(std::vector<UINoticeType> types);
    void DetectIsNotice();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;
    bool ShouldShow() const;

    float interval = 0;
};

} // namespace ct
