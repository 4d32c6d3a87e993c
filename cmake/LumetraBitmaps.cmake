# Bitmap resources compiled into libraries.
#
# lumetra_add_bitmaps(<target> <bitmap files...>)
# Compiles the bitmap files (by convention res/*.bmp; "<id>.bmp" or "<id>-<words>.bmp" is bitmap resource
# <id>, format in lumetra_bitmaps.py) into one generated source of <target>. The bitmaps register
# themselves under the module the target becomes, so LoadBitmap and LoadImage find them through the
# library's module handle like its strings (gdi/BitmapResources.h). One call per target.
set(LUMETRA_BITMAPS_TOOL ${CMAKE_CURRENT_LIST_DIR}/lumetra_bitmaps.py)

function(lumetra_add_bitmaps target)
  lumetra_compile_resources(${target} ${LUMETRA_BITMAPS_TOOL} Bitmaps "bitmaps" ${ARGN})
  target_link_libraries(${target} PRIVATE platform_gdi)
endfunction()
