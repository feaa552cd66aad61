/*
 * Joins a RigPlayer to the scene: loads the template's rig when the node is created, and fits it
 * to a box or the world when drawn.
 */
#include "engine/rig/rig.h"

#include "engine/base/fault.h"
#include "engine/render/draw_list.h"
#include "engine/templates/component_type.h"
#include "engine/ui/layout/box.h"
#include "engine/world/world_units.h"

namespace ct {

REGISTER_COMPONENT(Rig, Graphic)
REGISTER_TAG("rig", Rig)
REGISTER_TAG("figure", Box, Rig)

void Rig::OnCreated()
{
    if (mirror)
        SetMirrored(true);
    // A rig given through Show before this wins over the template's.
    if (Data() || character.empty())
        return;
    // Comes before the skin, because SetData goes back to the first one.
    Show(Rigs::Load(character));
    if (!Data())
        Faults::Report("no rig {}", character);
    else if (!outfit.empty() && !SetSkin(outfit))
        Faults::Report("the rig {} has no skin {}", character, outfit);
}

void Rig::Show(std::shared_ptr<const RigData> rig)
{
    SetData(std::move(rig));
    Loop(play);
}

void Rig::Draw(DrawList& list, const Affine& world, Color tint)
{
    if (!Data())
        return;
    Vec2 feet;
    float scale = 1 / kPixelsPerUnit;
    if (Box* box = Box::Of(*GetNode())) {
        const Rect rect = box->ContentRect();
        feet = {rect.Center().x, rect.min.y};
        // A box 300 high and a Height of 600 give 0.5.
        scale = rect.Height() / Data()->Bones->Height;
    }
    RigPlayer::Draw(list, world * Affine::From(feet, 0, {scale, scale}), tint);
}

} // namespace ct
