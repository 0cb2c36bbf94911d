#pragma once

#include "engine/animation/StateHook.h"
#include "engine/scene/Handle.h"

namespace taltrove {

class QdItemDevGun;
class QdPCSlots;
class vok_zel_CharecterDo;
class vok_zel_CharecterType;

/// A hook on an animator state that shows an action: leaving the state ends that action before its timer would.
class ActionHook : public StateHook {
public:
    void onEnter(Animator& animator) override;

protected:
    Handle<vok_zel_CharecterDo> ChDo;
};

class vok_zel_AttackChek : public ActionHook {
public:
    void onExit(Animator&) override;
};

/// On the climb over the top.
class vok_zel_ClimbChek : public ActionHook {
public:
    void onExit(Animator&) override;
};

class vok_zel_PainChek : public ActionHook {
public:
    void onEnter(Animator& animator) override;
    void onExit(Animator&) override;
};

class vok_zel_ReloadChek : public ActionHook {
public:
    void onEnter(Animator& animator) override;
    void onExit(Animator&) override;
};

class vok_zel_UseChek : public ActionHook {
public:
    void onEnter(Animator& animator) override;
    void onExit(Animator&) override;
};

/// Keeps a rifle lying in both hands, by turning it about the right one.
class vok_zel_RifleChek : public StateHook {
public:
    void onEnter(Animator& animator) override;
    void onUpdate(Animator&) override;

private:
    Handle<vok_zel_CharecterType> ChType;
    Handle<QdItemDevGun> QdDevA;
    Handle<QdPCSlots> QdSlots;
};

}  // namespace taltrove
