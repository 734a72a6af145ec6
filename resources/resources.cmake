# The program's pictures: drawn at build time by our own generator (resources/generator), embedded as
# ":/pictures/<file>". Nothing in here comes from elsewhere.
set(_quenvar_res_dir "${PROJECT_SOURCE_DIR}/resources")
set(_quenvar_pic_dir "${CMAKE_CURRENT_BINARY_DIR}/pictures")

add_executable(quenvar_picture_generator
    ${_quenvar_res_dir}/generator/main.cpp
    ${_quenvar_res_dir}/generator/TIconPainter.cpp ${_quenvar_res_dir}/generator/TIconPainter.h
    ${_quenvar_res_dir}/generator/TPicturePainter.cpp ${_quenvar_res_dir}/generator/TPicturePainter.h)
target_link_libraries(quenvar_picture_generator PRIVATE Qt6::Gui)
quenvar_target_settings(quenvar_picture_generator)

# Keep in step with TIconPainter::Names().
set(QUENVAR_ICON_NAMES
    about account chevron clear cloud connect continue disconnect exit eye fullscreen help home login logout menu rdpapp
    rdpappmulti resize roles user video web weblink)
set(_quenvar_pictures
    icon_cloud_red.png icon_weblink_red.png status_ok.png status_error.png login_background.png
    class_kelbrix.png class_tovan.png class_morlet.png class_pelmira_plus.png class_drovix.png class_zentil.png
    about_program.png maker_logo.png error.png)
foreach(name ${QUENVAR_ICON_NAMES})
    list(APPEND _quenvar_pictures icon_${name}_w.png icon_${name}_k.png)
endforeach()
list(TRANSFORM _quenvar_pictures PREPEND "${_quenvar_pic_dir}/" OUTPUT_VARIABLE _quenvar_picture_paths)

add_custom_command(
    OUTPUT ${_quenvar_picture_paths}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:quenvar_picture_generator> "${_quenvar_pic_dir}"
    DEPENDS quenvar_picture_generator
    COMMENT "Drawing the program's pictures"
    VERBATIM)
set_source_files_properties(${_quenvar_picture_paths} PROPERTIES GENERATED TRUE)

quenvar_add_library(quenvar_resources
    SOURCES ${_quenvar_res_dir}/TPictures.cpp ${_quenvar_res_dir}/TPictures.h
    LIBS Qt6::Gui)
target_include_directories(quenvar_resources PUBLIC "${PROJECT_SOURCE_DIR}")
qt_add_resources(quenvar_resources quenvar_pictures PREFIX "/pictures" BASE "${_quenvar_pic_dir}"
    FILES ${_quenvar_picture_paths})
