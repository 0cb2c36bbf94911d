#pragma once

#include <exception>
#include <typeinfo>

#include "engine/scene/Component.h"

namespace taltrove {

/// How the engine's own services call into components. Game code has no need of it.
class Hooks {
public:
    static void startWaiting();
    /// Starts whoever waits to start, then calls one of the hooks up to `Focus` on all running components.
    static void run(Hook step);
    /// To the running components of one object.
    static void sendContact(SceneObject& object, const Contact& contact);

    /// Calls game code. A missing reference or an index out of range ends only this call, and is logged.
    template <class Call>
    static void guarded(const std::type_info& who, Call&& call) {
        try {
            call();
        } catch (const std::exception& error) {
            reportSkipped(who, error);
        }
    }
    /// How many calls have ended that way since the process started.
    static int skippedSteps();

private:
    friend class Lifecycle;
    friend class Transform;
    friend class SceneObject;

    static void enlist(Component& component);
    static void call(Component& component, Hook step);
    static void sendMoved(const SceneObject& object);
    static void sendRearranged(const SceneObject& object);
    static void reportSkipped(const std::type_info& who, const std::exception& error);
};

}  // namespace taltrove
