# What a build may set with -D.

set(KELMORATH_ASSET_KEY "739" CACHE STRING "The key that the Java side's asset extractor asks for")
set(KELMORATH_PRIVACY_URL "https://example.com/kelmorath/privacy" CACHE STRING "The privacy policy")
set(KELMORATH_STORE_URL "https://example.com/kelmorath/store" CACHE STRING "The game's page in the store")
set(KELMORATH_DEVELOPER_URL "https://example.com/kelmorath/developer" CACHE STRING "The developer's page in the store")

set(KELMORATH_ACTIVITY_PACKAGE "com/quillamber/kelmorath" CACHE STRING "Package of AppActivity")
set(KELMORATH_ADS_PACKAGE "com/quillamber/kelmorath" CACHE STRING "Package of the two ad activities")
set(KELMORATH_BRIDGE_PACKAGE "com/quillamber/kelmorath/jni" CACHE STRING "Package of AndroidJNI")
set(KELMORATH_EXTRACTOR_PACKAGE "com/quillamber/kelmorath" CACHE STRING "Package of AsyncExtractor")
set(KELMORATH_SURFACE_PACKAGE "com/quillamber/kelmorath" CACHE STRING "Package of GameSurfaceView")

set(KELMORATH_PACK_DIR "${PROJECT_BINARY_DIR}/pack" CACHE PATH "Where the asset pack is built")
set(KELMORATH_PYTHON "/usr/bin/python3" CACHE FILEPATH "The Python that has NumPy and Pillow, for the pack builder")
option(KELMORATH_SANITIZE "Build with AddressSanitizer and UBSan" OFF)
