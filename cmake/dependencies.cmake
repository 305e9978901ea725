# The installed libraries; scripts/packages.txt names the Debian packages that hold them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(GL REQUIRED IMPORTED_TARGET glew glu gl)
pkg_check_modules(ODE REQUIRED IMPORTED_TARGET ode)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl)
pkg_check_modules(SDL_MIXER REQUIRED IMPORTED_TARGET SDL_mixer)
pkg_check_modules(SDL_TTF REQUIRED IMPORTED_TARGET SDL_ttf)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
# Lua built as C++: its errors unwind through our destructors instead of jumping over them.
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1-c++)

add_library(guichan_with_back_ends INTERFACE)
target_link_libraries(guichan_with_back_ends INTERFACE guichan_opengl guichan_sdl guichan)
