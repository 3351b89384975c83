/*
 * Keeps track of the one living application: its constructor registers it, its destructor clears
 * it, and a second one at a time trips the assertion.
 */
#include "engine/app/Application.h"

#include <cassert>

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application() {
    assert(!current);
    current = this;
}

Application::~Application() {
    current = nullptr;
}

Application& Application::getInstance() {
    assert(current);
    return *current;
}

}  // namespace engine
