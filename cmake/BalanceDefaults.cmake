# The default balance pages: brevok_balance_packer turns assets/balance (sheets.json and the CSV pages)
# into a generated source of the app library, so the "balance" storage ships with its defaults.
if(TARGET app)
  add_executable(brevok_balance_packer ${CMAKE_SOURCE_DIR}/tools/balance_packer/BalancePacker.cpp)
  target_link_libraries(brevok_balance_packer PRIVATE platform)
  brevok_warnings(brevok_balance_packer)
  file(GLOB_RECURSE BREVOK_BALANCE_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/balance/*.csv)
  set(BREVOK_BALANCE_SOURCE ${CMAKE_BINARY_DIR}/generated/ShippedBalanceData.cpp)
  add_custom_command(
    OUTPUT ${BREVOK_BALANCE_SOURCE}
    COMMAND brevok_balance_packer ${CMAKE_SOURCE_DIR}/assets/balance/sheets.json
            ${CMAKE_SOURCE_DIR}/assets/balance ${BREVOK_BALANCE_SOURCE}
    DEPENDS brevok_balance_packer ${CMAKE_SOURCE_DIR}/assets/balance/sheets.json ${BREVOK_BALANCE_PAGES}
    COMMENT "Packing the default balance pages"
    VERBATIM)
  target_sources(app PRIVATE ${BREVOK_BALANCE_SOURCE})
endif()
