# Synthesises the music and the effects, and embeds them in the target under qrc:/Audio/.
function(kickvale_add_sounds target)
    set(generator ${PROJECT_SOURCE_DIR}/scripts/make-sounds)
    set(folder ${PROJECT_BINARY_DIR}/sounds)
    set(files main_menu match click whistle shortwhistle goal leaguefinish trainfinish purchase)
    list(TRANSFORM files REPLACE ".+" "${folder}/\\0.wav")

    add_custom_command(OUTPUT ${files} COMMAND ${generator} ${folder} DEPENDS ${generator} COMMENT "Making the sounds")
    qt_add_resources(${target} sounds PREFIX /Audio BASE ${folder} FILES ${files} OPTIONS --no-compress)
endfunction()
