/*
 * Imitates the Android and iOS hosts for client code under test. A test sets the plain fields that
 * the getters answer from, and reads back the addresses and handlers that the client handed over.
 * Setting `is_broken` turns every host call into an exception, for testing how the client copes.
 */
#pragma once

#include <map>
#include <stdexcept>

#include "client/state/host.h"

namespace varnok::test {

/// While `is_broken`, every operation throws.
struct Breakable {
    bool is_broken = false;

    void check() const {
        if (is_broken) throw std::runtime_error("the platform failed");
    }
};

/// `host()` has no secure storage, so give it to `Context::host` of a context that exists already.
struct FakeAndroid final : AndroidHost, Breakable {
    // The result points at this object, which must therefore stay in place for as long as the host
    // is used.
    Host host() { return {.PLAT_FORM = platform::Platform::Android, .android = this}; }

    // The comma operator runs `check()` first, so a broken host throws before anything is returned
    // or, in the methods below, changed.
    int smallest_screen_width_dp() override { return check(), width_dp; }
    std::string default_language() override { return check(), language; }
    void view(const std::string& url) override { check(), opened.push_back(url); }
    std::optional<std::string> intent_data() override { return check(), intent; }
    void clear_intent_data() override { check(), intent.reset(); }
    // Handlers are only kept. A test delivers an intent by calling them itself.
    void bind_new_intent(IntentHandler handler) override { check(), new_intent_handlers.push_back(handler); }

    int width_dp = 400;
    std::string language = "en";
    std::optional<std::string> intent;
    std::vector<std::string> opened;
    std::vector<IntentHandler> new_intent_handlers;
};

struct FakeIos final : IosHost, Breakable {
    Host host() { return {.PLAT_FORM = platform::Platform::IOS, .ios = this}; }

    int user_interface_idiom() override { return check(), idiom; }
    std::vector<std::string> apple_languages() override { return check(), languages; }
    void open_url(const std::string& url) override { check(), opened.push_back(url); }
    std::string user_default(const std::string& key) override {
        // A key that is not set reads as an empty string.
        return check(), defaults.contains(key) ? defaults.at(key) : "";
    }
    void remove_user_default(const std::string& key) override { check(), defaults.erase(key); }
    void bind_open_url(std::function<void(const std::string&)> handler) override {
        check(), open_url_handlers.push_back(handler);
    }

    int idiom = 0;
    std::vector<std::string> languages;
    std::map<std::string, std::string> defaults;
    std::vector<std::string> opened;
    std::vector<std::function<void(const std::string&)>> open_url_handlers;
};

}  // namespace varnok::test
