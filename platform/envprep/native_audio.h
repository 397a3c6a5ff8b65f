#pragma once

#include <cstdint>

/// The few native audio calls that detection needs. A build for Windows or macOS implements them;
/// any of them may throw.
namespace varnok::platform {

class WindowsAudio {
public:
    static constexpr int CLSCTX_ALL = 23;
    static constexpr int E_RENDER = 0;
    static constexpr int E_CONSOLE = 0;

    virtual ~WindowsAudio() = default;

    virtual void co_initialize() = 0;
    /// These two answer an HRESULT, 0 on success.
    virtual std::int32_t create_device_enumerator(int class_context) = 0;
    virtual std::int32_t get_default_audio_endpoint(int data_flow, int role, const void*& device) = 0;
};

class CoreAudio {
public:
    static constexpr const char* LIBRARY = "/System/Library/Frameworks/CoreAudio.framework/CoreAudio";
    static constexpr std::uint32_t SYSTEM_OBJECT = 1;
    static constexpr std::uint32_t DEFAULT_OUTPUT_DEVICE = 0x644f7574;  // 'dOut'
    static constexpr std::uint32_t SCOPE_GLOBAL = 0x676c6f62;           // 'glob'
    static constexpr std::uint32_t ELEMENT_MASTER = 0;

    struct PropertyAddress {
        std::uint32_t selector;
        std::uint32_t scope;
        std::uint32_t element;
    };

    virtual ~CoreAudio() = default;

    virtual void load(const char* library) = 0;
    /// Answers an OSStatus, 0 on success.
    virtual std::int32_t get_property_data(std::uint32_t object, PropertyAddress address,
                                           std::uint32_t& value) = 0;
};

/// A null pointer stands for calls that are not available.
struct NativeAudio {
    WindowsAudio* windows = nullptr;
    CoreAudio* macos = nullptr;
};

}  // namespace varnok::platform
