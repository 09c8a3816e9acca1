# cmake -DOBJECTS=... -DBUILD=folder -DTARGET=name -P BuildAfresh.cmake: builds the target after removing its objects,
# and without the compiler cache, so that the compiler sees its sources again whatever was built before, and prints
# what the build said.
file(REMOVE ${OBJECTS})
execute_process(COMMAND "${CMAKE_COMMAND}" -E env CCACHE_DISABLE=1 "${CMAKE_COMMAND}" --build "${BUILD}" --target "${TARGET}" OUTPUT_VARIABLE said ERROR_VARIABLE said)
message("${said}")
