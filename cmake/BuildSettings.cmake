# The link addresses and ad identifiers are build settings, checked here for their form.

set(MYANCAL_MOREAPP_URL "https://play.google.com/store/apps/developer?id=Myancal+Team"
    CACHE STRING "The maker's developer page in the app store")
set(MYANCAL_FACEBOOK_URL "https://www.facebook.com/myancal.app"
    CACHE STRING "The app's page on Facebook")
set(MYANCAL_AD_APP_ID "ca-app-pub-0000000000000000~0000000000"
    CACHE STRING "Ad network app identifier")
set(MYANCAL_AD_INT_ID "ca-app-pub-0000000000000000/0000000001"
    CACHE STRING "Ad unit of the interstitials at start and on request")
set(MYANCAL_AD_HIGH_INT_ID "ca-app-pub-0000000000000000/0000000002"
    CACHE STRING "Ad unit of the interstitials the countdown asks for")
set(MYANCAL_AD_BANNER_ID "ca-app-pub-0000000000000000/0000000003"
    CACHE STRING "Ad unit of the banner")

include(${CMAKE_CURRENT_LIST_DIR}/CheckBuildSettings.cmake)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.h.in
               ${CMAKE_BINARY_DIR}/generated/app/build_settings.h @ONLY)
