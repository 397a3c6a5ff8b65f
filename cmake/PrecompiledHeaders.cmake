# Four sets of third-party headers, each compiled once and shared by all targets: core, core_qt, test, test_qt.

function(varnok_use_precompiled target set)
    if(VARNOK_PCH)
        target_precompile_headers(${target} REUSE_FROM pch_${set})
    endif()
endfunction()

function(_varnok_precompile set)
    cmake_parse_arguments(arg "" "" "HEADERS;LINK" ${ARGN})
    file(CONFIGURE OUTPUT pch.cpp CONTENT "")
    add_library(pch_${set} OBJECT EXCLUDE_FROM_ALL ${PROJECT_BINARY_DIR}/pch.cpp)
    target_precompile_headers(pch_${set} PRIVATE ${arg_HEADERS})
    target_link_libraries(pch_${set} PRIVATE nlohmann_json::nlohmann_json spdlog::spdlog ${arg_LINK})
endfunction()

block()
    set(core <algorithm> <chrono> <filesystem> <functional> <map> <memory> <mutex> <optional> <random> <ranges>
             <set> <span> <string> <thread> <variant> <vector> <nlohmann/json.hpp> <spdlog/spdlog.h>)
    set(qt <QApplication> <QGraphicsObject> <QGraphicsScene> <QImage> <QPainter> <QPainterPath>)

    _varnok_precompile(core HEADERS ${core})
    _varnok_precompile(core_qt HEADERS ${core} ${qt} LINK Qt6::Widgets)
    if(VARNOK_TESTS)
        _varnok_precompile(test HEADERS ${core} <gmock/gmock.h> LINK GTest::gmock)
        _varnok_precompile(test_qt HEADERS ${core} ${qt} <gmock/gmock.h> LINK GTest::gmock Qt6::Widgets)
    endif()
endblock()
