# Writes OUTPUT, the source file that holds every shader under ROOT.
file(GLOB_RECURSE shaders RELATIVE ${ROOT} ${ROOT}/*.glsl)
set(code "#include \"engine/host/Embedded.h\"\n\n")
string(APPEND code "std::optional<std::string_view> taltrove::embeddedFile([[maybe_unused]] std::string_view path) {\n")
foreach(shader ${shaders})
    file(READ ${ROOT}/${shader} text)
    string(APPEND code "    if (path == \"${shader}\") return R\"embedded(${text})embedded\";\n")
endforeach()
file(WRITE ${OUTPUT} "${code}    return std::nullopt;\n}\n")
